/*
 * Sends pointer and touch input into small UI scenes and checks which control receives it, what
 * events result and in which order. Tests act through scene.driver, at screen points or on a
 * rectangle, and then read click counters, a log of events or the state of a control. The canvas
 * centre is at (360, 640) with y pointing up, so many points are written as offsets from it.
 * EventTest provides the scene and a button factory, and PointerEnterTest adds two logging
 * triggers to it.
 */
#include "Engine/UI/Support/UITestScene.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;
using UITest::UITestScene;

class EventTest : public ::testing::Test {
protected:
    // Builds a button with an Image on the same object, which serves as the graphic it tints and
    // the picture the alpha test gives a sprite. Without a parent it goes straight onto the
    // scene's canvas, and siblings made later lie on top of earlier ones.
    Button* MakeButton(const std::string& name, Vector2 position, Vector2 size, int& clicks, Transform* parent = nullptr)
    {
        RectTransform* rect = UITestScene::Child(name, parent ? parent : scene.canvasRect(), position, size);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The counter is held by reference and is usually a local of the test, so no click may be
        // raised once that local is gone.
        button->onClick().Subscribe([&clicks] { ++clicks; });
        return button;
    }

    UITestScene scene;
};

TEST_F(EventTest, OnlyTheTopmostOfTwoOverlappingButtonsGetsTheClick)
{
    int lowerClicks = 0, upperClicks = 0;
    MakeButton("Lower", {0, 0}, {200, 200}, lowerClicks);
    MakeButton("Upper", {50, 50}, {200, 200}, upperClicks);  // later sibling: drawn on top

    scene.driver.Click(Vector2(360 + 100, 640 + 100));  // inside both
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);

    // The point (280, 560) is inside the lower button, which starts at x = 260, but left of the
    // upper one, which starts at 310.
    scene.driver.Click(Vector2(360 - 80, 640 - 80));  // inside the lower one only
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(EventTest, AnAlphaHitThresholdTakesThePointerOnlyWhereTheSpriteIsOpaque)
{
    int clicks = 0;
    // The 2 × 2 texture is stretched over 200 × 200, so each pixel covers a 100 × 100 quarter
    // around the centre. A click at (310, 590) lands on the opaque pixel (0, 0), and one at (410,
    // 690) on pixel (1, 1).
    Button* button = MakeButton("Corner", {0, 0}, {200, 200}, clicks);
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::White());  // only the lower-left quarter is opaque
    auto* image = button->GetComponent<Image>();
    image->SetSprite(Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}));
    image->SetAlphaHitTestMinimumThreshold(0.5f);

    scene.driver.Click(Vector2(360 - 50, 640 - 50));
    EXPECT_EQ(clicks, 1);
    scene.driver.Click(Vector2(360 + 50, 640 + 50));  // inside the rectangle, on a clear pixel
    EXPECT_EQ(clicks, 1);
    // A threshold of zero accepts any alpha, so the same click on the clear pixel now counts.
    image->SetAlphaHitTestMinimumThreshold(0.0f);
    scene.driver.Click(Vector2(360 + 50, 640 + 50));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, ACanvasOfHigherSortingOrderIsOnTopWhateverTheHierarchyOrder)
{
    int frontClicks = 0, backClicks = 0;
    auto* front = GameObject::CreateWith<RectTransform>("Front Canvas");
    front->AddComponent<Canvas>()->SetSortingOrder(5);
    // This canvas is put together by hand, so it is given its own raycaster to take part in
    // pointer hits.
    front->AddComponent<GraphicRaycaster>();
    MakeButton("Front", {0, 0}, {100, 100}, frontClicks, front->transform());
    MakeButton("Back", {0, 0}, {100, 100}, backClicks);  // created later, on the order-0 canvas

    scene.driver.Click(Vector2(360, 640));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(EventTest, ACameraCanvasIsHitWhereItsButtonsAreDrawn)
{
    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // The size is half the visible height: 2 × 6.4 = 12.8 world units over 1280 pixels gives the
    // 100 pixels per unit.
    camera->SetOrthographicSize(6.4f);  // 100 pixels per world unit on a 1280-pixel screen
    // The camera stands away from the origin on purpose. Treating world positions as screen
    // positions would miss the button, so the test fails if the camera is left out of either the
    // drawing or the hit test.
    cameraObject->transform()->SetPosition({3, -2, -10});
    scene.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    scene.canvas->SetWorldCamera(camera);
    int clicks = 0;
    Button* button = MakeButton("Button", {200, -300}, {80, 60}, clicks);
    // A frame runs before the button's place is read, so the canvas has had a chance to follow the
    // camera.
    scene.host.Step();

    const Vector2 centre = UITestDriver::Center(*button->GetComponent<RectTransform>());
    EXPECT_NEAR(centre.x, 360 + 200, 1e-3);
    EXPECT_NEAR(centre.y, 640 - 300, 1e-3);
    // The button reaches 40 units sideways and 30 up from its centre. (35, 25) is just inside a
    // corner, while 45 to the side is 5 units past the edge.
    scene.driver.Click(centre + Vector2(35, 25));
    EXPECT_EQ(clicks, 1);
    scene.driver.Click(centre + Vector2(45, 0));
    EXPECT_EQ(clicks, 1) << "outside its 80-unit width";
}

TEST_F(EventTest, ANonInteractableGroupBlocksItsButtonsAndAGroupThatDoesNotBlockLetsHitsThrough)
{
    int behindClicks = 0, groupedClicks = 0;
    // Both buttons share the centre of the screen and the grouped one lies on top, so one click
    // position shows who takes the pointer.
    MakeButton("Behind", {0, 0}, {300, 300}, behindClicks);
    RectTransform* panel = scene.Child("Panel", {0, 0}, {300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Button* grouped = MakeButton("Grouped", {0, 0}, {100, 100}, groupedClicks, panel);

    group->SetInteractable(false);
    scene.driver.Click(Vector2(360, 640));
    EXPECT_EQ(groupedClicks, 0) << "a group that is not interactable disables its buttons";
    EXPECT_EQ(behindClicks, 0) << "but it still blocks the pointer";
    EXPECT_FALSE(grouped->IsInteractable());
    EXPECT_EQ(grouped->currentSelectionState(), Selectable::SelectionState::Disabled);

    // The group is still not interactable here. Only its blocking is switched off, which shows
    // that the two settings act independently.
    group->SetBlocksRaycasts(false);
    scene.driver.Click(Vector2(360, 640));
    EXPECT_EQ(behindClicks, 1) << "a group that blocks no raycasts lets the pointer through";

    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    scene.driver.Click(Vector2(360, 640));
    EXPECT_EQ(groupedClicks, 1);
}

// What keys act on: a control is uncovered where nothing that takes the pointer lies over it, and
// it shows as much as the groups above it let it.
TEST_F(EventTest, AControlIsUncoveredUntilSomethingThatTakesThePointerLiesOverIt)
{
    int clicks = 0;
    Button* button = MakeButton("Button", {0, 0}, {100, 100}, clicks);
    // The cast holds because MakeButton creates the object through UITestScene::Child, which gives
    // it a RectTransform.
    auto* rect = static_cast<RectTransform*>(button->transform());
    scene.host.Step();
    EXPECT_TRUE(EventSystem::current()->IsUncovered(*rect));

    // Made after the button and larger than it, so it lies over the whole of it. Its alpha of 0.25
    // does not matter: a faint picture that takes the pointer still covers.
    RectTransform* cover = scene.Child("Cover", {0, 0}, {400, 400});
    auto* image = cover->gameObject()->AddComponent<Image>();
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.25f);
    EXPECT_FALSE(EventSystem::current()->IsUncovered(*rect));
    image->SetRaycastTarget(false);
    EXPECT_TRUE(EventSystem::current()->IsUncovered(*rect)) << "a picture that takes no pointer covers nothing";

    // No group stands above the button, so its alpha is the full 1.
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(*button->gameObject()), 1.0f);
    RectTransform* panel = scene.Child("Panel", {0, 0}, {300, 300});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = UITestScene::Child("Inner", panel, {0, 0}, {100, 100});
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // 0.5 × 0.5 = 0.25 has an exact float value, so plain equality is enough. Once the inner group
    // ignores its parents, its own 0.5 is left.
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(*inner->gameObject()), 0.25f);
    inner->gameObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(*inner->gameObject()), 0.5f);
}

TEST_F(EventTest, ClickSubscribersCanBeAddedAndRemovedAndANonInteractableButtonIgnoresClicks)
{
    int clicks = 0;
    Button* button = MakeButton("Button", {0, 0}, {100, 100}, clicks);
    int second = 0;
    // The delegate is kept in a variable because Unsubscribe has to be given the same listener
    // that was subscribed.
    const Delegate<> listener = [&second] { ++second; };
    button->onClick().Subscribe(listener);
    scene.driver.Click(*button->GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);

    button->onClick().Unsubscribe(listener);
    scene.driver.Click(*button->GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);

    // The first subscriber is still attached, so an unchanged count shows that the button itself
    // ignored the click.
    button->SetInteractable(false);
    scene.driver.Click(*button->GetComponent<RectTransform>());
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventTest, AReleaseAwayFromThePressedButtonIsNoClick)
{
    int clicks = 0;
    MakeButton("Button", {0, 0}, {100, 100}, clicks);
    scene.driver.Press({360, 640});
    // The button covers 310 to 410 across and 590 to 690 up, so the release at (600, 1000) is well
    // outside it.
    scene.driver.MoveTo({600, 1000});
    scene.driver.Release({600, 1000});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventTest, ColourTintFollowsTheButtonsStateAndFades)
{
    int clicks = 0;
    Button* button = MakeButton("Button", {0, 0}, {100, 100}, clicks);
    ColorBlock colors;
    // Without a fade the tint reaches its target at once, so each state can be compared exactly
    // right after the action.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    const Graphic* image = button->targetGraphic();
    ASSERT_NE(image, nullptr);

    scene.driver.MoveTo({360, 640});
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    scene.driver.Press({360, 640});
    EXPECT_EQ(image->tint(), colors.pressedColor);
    // Disabling wins over the press that is still in progress: the pointer has not been released
    // yet.
    button->SetInteractable(false);
    scene.host.Step();
    EXPECT_EQ(image->tint(), colors.disabledColor);

    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    button->SetInteractable(true);
    // Released and moved off the button, its state is back to normal, but the 0.1 second fade is
    // still under way. Stepping 0.2 seconds afterwards is more than enough to finish it.
    scene.driver.Release({360, 640});
    scene.driver.MoveTo({10, 10});
    EXPECT_NE(image->tint(), colors.normalColor) << "fading";
    scene.host.StepSeconds(0.2f);
    EXPECT_EQ(image->tint(), colors.normalColor);
}

// Writes one entry per Update with the frame number. The log pointer is used unchecked, so it has
// to be set before the first frame runs.
class FrameLog final : public Behaviour {
public:
    ENGINE_COMPONENT(FrameLog)
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override { log->push_back("update " + std::to_string(Time::frameCount())); }
};

TEST_F(EventTest, PointerEventsOfAFrameArriveBeforeItsUpdates)
{
    std::vector<std::string> log;
    int clicks = 0;
    Button* button = MakeButton("Button", {0, 0}, {100, 100}, clicks);
    button->onClick().Subscribe([&log] { log.push_back("click " + std::to_string(Time::frameCount())); });
    scene.canvasObject->AddComponent<FrameLog>()->log = &log;
    scene.driver.Press({360, 640});
    // Drops what the press logged, so that only the release frame remains to be compared.
    log.clear();
    scene.driver.Release({360, 640});
    // Releasing runs a single frame, and the frame count still names it afterwards. Click and
    // update must carry that same number, with the click first.
    const int frame = Time::frameCount();
    EXPECT_EQ(log, (std::vector<std::string>{"click " + std::to_string(frame), "update " + std::to_string(frame)}));
}

// Pointer enter and exit, as the letter wheel uses them: entering while the pointer is held
// (dragging across buttons) and while it only hovers.
class PointerEnterTest : public EventTest {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            // The centres come out at -100 and 100, which is 260 and 460 on screen. Each rectangle
            // is 100 wide, so a gap is left between 310 and 410.
            RectTransform* rect = scene.Child("Letter " + std::to_string(i), {i * 200.0f - 100.0f, 0}, {100, 100});
            rect->gameObject()->AddComponent<Image>();
            auto* trigger = rect->gameObject()->AddComponent<EventTrigger>();
            // The index is captured by value because the loop variable is gone by the time the
            // event fires. A set pointerPress means that something is being pressed while the
            // pointer enters.
            trigger->Subscribe(EventTriggerType::PointerEnter, [this, i](PointerEventData& data) {
                log.push_back("enter " + std::to_string(i) + (data.pointerPress ? " held" : " free"));
            });
            trigger->Subscribe(EventTriggerType::PointerExit,
                               [this, i](PointerEventData&) { log.push_back("exit " + std::to_string(i)); });
            trigger->Subscribe(EventTriggerType::PointerDown,
                               [this, i](PointerEventData&) { log.push_back("down " + std::to_string(i)); });
            trigger->Subscribe(EventTriggerType::PointerUp,
                               [this, i](PointerEventData&) { log.push_back("up " + std::to_string(i)); });
        }
    }

    std::vector<std::string> log;
    // Screen points at the middle of each letter and in the gap between them; they follow the
    // positions used in SetUp and must change with them.
    const Vector2 first{260, 640};
    const Vector2 second{460, 640};
    const Vector2 between{360, 640};
};

TEST_F(PointerEnterTest, EnterFiresWhileThePointerIsHeld)
{
    scene.driver.Press(first);
    scene.driver.MoveTo(between);
    scene.driver.MoveTo(second);
    scene.driver.Release(second);
    // The first enter is still free because entering comes before the press. The up goes to letter
    // 0, which took the press, although the pointer is over letter 1, and there is no closing exit
    // since a mouse stays where it was released.
    const std::vector<std::string> expected{"enter 0 free", "down 0", "exit 0", "enter 1 held", "up 0"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerEnterTest, EnterAndExitFireWhileThePointerOnlyHovers)
{
    scene.driver.MoveTo(first);
    scene.driver.MoveTo(second);
    scene.driver.MoveTo(between);
    const std::vector<std::string> expected{"enter 0 free", "exit 0", "enter 1 free", "exit 1"};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerEnterTest, ATouchDraggedAcrossEntersEachButtonAndLeavesWhenLifted)
{
    // The finger number only has to match across the three calls.
    scene.driver.TouchBegin(3, first);
    scene.driver.TouchMove(3, second);
    scene.driver.TouchEnd(3, second);
    // Unlike the mouse, a lifted finger is no longer anywhere on the screen, so a final exit
    // follows the up. The move skips the gap, and the exit from letter 0 still comes before the
    // enter of letter 1.
    const std::vector<std::string> expected{"enter 0 free", "down 0", "exit 0", "enter 1 held", "up 0", "exit 1"};
    EXPECT_EQ(log, expected);
}

}  // namespace
