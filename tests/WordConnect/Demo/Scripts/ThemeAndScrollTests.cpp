/*
 * Checks how a level's colour theme reaches the screen, and how the grid's scroll view fits, snaps
 * and shows its arrows. The theme tests start a level in the full demo scene and compare the
 * colours of background, tiles and wheel. The scroll tests do without that scene: their fixture
 * assembles a bare canvas, view, viewport and content, and each test attaches the controller under
 * test and sets the content's size. Sizes are set before the controller or the arrows are asked to
 * react, since both work from the content's current extent.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "WordConnect/Demo/Scripts/ColorThemeController.h"
#include "WordConnect/Demo/Scripts/ScrollArrowIndicators.h"
#include "WordConnect/Demo/Scripts/ScrollContentController.h"

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

// No two of these colours are equal, so a view that reads the wrong field of the theme fails its
// comparison.
ColorTheme Sunset()
{
    ColorTheme theme;
    theme.BackgroundColor = {0.1f, 0.2f, 0.3f, 1};
    theme.FoundTileLetterColor = {0.9f, 0.8f, 0.7f, 1};
    theme.FoundTileColor = {0.5f, 0.1f, 0.1f, 1};
    theme.RegularTileColor = {1, 1, 1, 0.9f};
    theme.HighlightColor = {0.2f, 0.6f, 0.3f, 1};
    theme.LetterInputLetterColor = {0.1f, 0.1f, 0.1f, 1};
    return theme;
}

class ThemeTest : public ScreenFixture {};

TEST_F(ThemeTest, TheLevelThemePaintsTheScreenAndTheTemplatesBeforeTheGridIsBuilt)
{
    auto level = StoneLevel();
    // The theme travels with the level, so it has to be set before Start.
    level->SetColorTheme(std::make_shared<ColorTheme>(Sunset()));
    Start(level);
    EXPECT_EQ(Find("Canvas/Background")->GetComponent<Image>()->color(), Sunset().BackgroundColor);
    const LetterTile& tile = *grid->LetterTiles().front();
    EXPECT_EQ(tile.GetStateColors().first, Color(0.9f, 0.8f, 0.7f, 0.0f)) << "regular letters: found colour, alpha 0";
    EXPECT_EQ(tile.BackgroundImage->color(), Sunset().RegularTileColor);
    EXPECT_EQ(wheel->LetterInputs().front()->TextColor(), Sunset().LetterInputLetterColor);
    EXPECT_EQ(wheel->LetterInputs().front()->BackgroundColor(), Sunset().HighlightColor);
}

TEST_F(ThemeTest, ALevelWithoutThemeUsesTheStandardOne)
{
    Start(StoneLevel());
    const ColorTheme& standard = FindFirstObjectByType<ColorThemeController>()->StandardColorTheme();
    EXPECT_EQ(Find("Canvas/Background")->GetComponent<Image>()->color(), standard.BackgroundColor);
    // A letter not yet found already has the found colour but with alpha 0, so it is invisible
    // until its state changes.
    EXPECT_EQ(grid->LetterTiles().front()->GetStateColors().first, standard.FoundTileLetterColor.WithAlpha(0.0f));
}

// A scroll view of 400 × 400 holding a grid content of a given size, on a plain canvas.
class ScrollTest : public ::testing::Test {
protected:
    ScrollTest()
    {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        view = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("View", canvas->transform())->transform());
        view->SetSizeDelta({400, 400});
        viewport = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Viewport", view)->transform());
        // Anchored to all corners with no extra size, the viewport takes on the view's 400 × 400.
        viewport->SetAnchors({0, 0}, {1, 1});
        viewport->SetSizeDelta({0, 0});
        content = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Content", viewport)->transform());
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        // Clamped movement without inertia keeps the content where a test puts it, with no drift
        // or spring in later frames.
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
    }

    // Adds a new component on each call, so a test calls it once. `fit` selects between scaling
    // the grid into the view and leaving it to scroll.
    ScrollContentController* Controller(bool fit)
    {
        auto* controller = view->gameObject()->AddComponent<ScrollContentController>();
        controller->SetParts(scroll, content, fit);
        return controller;
    }

    // As a member, the host is constructed before the constructor's body creates its objects. The
    // pointers below only refer to those objects; the fixture does not delete them.
    TestHost host{720, 1280};
    RectTransform* view = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, FittingScalesTheGridToTouchTheViewOnOneAxis)
{
    ScrollContentController* controller = Controller(true);
    // The longer side decides: 400 / 1000 = 0.4 on both axes, whichever way the grid lies. The
    // shorter side then measures 500 × 0.4 = 200 and leaves room in the view.
    for (Vector2 size : {Vector2(1000, 500), Vector2(500, 1000)}) {
        content->SetSizeDelta(size);
        controller->ScaleLayout();
        EXPECT_FLOAT_EQ(content->localScale().x, 0.4f) << size.x << " x " << size.y;
        EXPECT_FLOAT_EQ(content->localScale().y, 0.4f);
    }
}

TEST_F(ScrollTest, SnappingBringsAPointToTheViewsOrigin)
{
    ScrollContentController* controller = Controller(false);
    content->SetSizeDelta({1000, 1000});
    // The snap takes a world position. The content moves during it, so the same local point is
    // converted again afterwards to see where it ended up.
    const Vector3 point = content->TransformPoint({120, -80, 0});
    controller->SnapScrollRectToPoint(point);
    const Vector3 local = view->InverseTransformPoint(content->TransformPoint({120, -80, 0}));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);

    bool done = false;
    // The target is the viewport's own position, so the viewport must finish at its local origin.
    // The callback writes to a local variable, and the 0.4 s step lets the 0.25 s animation finish
    // while that variable is alive.
    controller->AnimateScrollRectToPoint(0.25f, viewport->position(), [&] { done = true; });
    host.StepSeconds(0.4f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(viewport->localPosition().x, 0.0f, 1e-3f) << "the viewport's own position returns it home";
    EXPECT_NEAR(viewport->localPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, ArrowsShowWhileThereIsMoreGridThatWay)
{
    ScrollContentController* controller = Controller(false);
    auto* arrows = view->gameObject()->AddComponent<ScrollArrowIndicators>();
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    GameObject* up = GameObject::Create("Up");
    GameObject* down = GameObject::Create("Down");
    arrows->SetParts(controller, scroll);
    arrows->SetIndicators(left, right, up, down);

    // Smaller than the 400 × 400 view on both axes, so there is nothing to scroll to.
    content->SetSizeDelta({300, 300});
    host.Step();
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    EXPECT_FALSE(up->activeSelf());

    // Now 600 units are hidden horizontally, while the height still fits.
    content->SetSizeDelta({1000, 300});
    struct Case {
        float position;
        bool left;
        bool right;
    };
    // The ends count as reached a little early. At 0.97 some 0.03 × 600 = 18 units remain on the
    // right and at 0.02 some 12 on the left, yet the arrow for that side is already off.
    for (const Case& c : {Case{0.97f, true, false}, Case{0.5f, true, true}, Case{0.02f, false, true}}) {
        scroll->SetHorizontalNormalizedPosition(c.position);
        // The arrows are read after a frame has run, as the new position alone does not update
        // them within this loop.
        host.Step();
        EXPECT_EQ(left->activeSelf(), c.left) << c.position;
        EXPECT_EQ(right->activeSelf(), c.right) << c.position;
    }
}

TEST_F(ScrollTest, ArrowsNeverChangeWhenTheGridIsFitted)
{
    ScrollContentController* controller = Controller(true);
    auto* arrows = view->gameObject()->AddComponent<ScrollArrowIndicators>();
    GameObject* left = GameObject::Create("Left");
    arrows->SetParts(controller, scroll);
    // Only the left arrow exists here; the two frames below also run with the other three
    // indicators null.
    arrows->SetIndicators(left, nullptr, nullptr, nullptr);
    content->SetSizeDelta({1000, 300});
    scroll->SetHorizontalNormalizedPosition(0.5f);
    host.StepFrames(2);
    EXPECT_TRUE(left->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
