/*
 * Drives a vertical scroll view with simulated pointer and wheel input and checks where its
 * content ends up. Each test starts from the fixture's laid-out view, feeds input through the
 * scene's driver or the setters, and steps frames through its host. The outcome is read from the
 * content's anchored position, the normalised position and the last value the change event
 * reported. The content has 1200 − 400 = 800 units of travel, so an anchored y of 0 is normalised
 * 1 and 800 is normalised 0.
 */
#include "Engine/UI/Support/UITestScene.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using UITest::UITestScene;

// A 400 × 400 vertical scroll view at the screen's centre over 1200 units of content that starts
// at its top (normalised position 1).
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RectTransform* view = scene.Child("Scroll View", {0, 0}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* viewport = UITestScene::Child("Viewport", view, {}, {});
        viewport->SetAnchors({0, 0}, {1, 1});
        viewport->SetSizeDelta({0, 0});
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = UITestScene::Child("Content", viewport, {}, {400, 1200});
        // Anchor and pivot both sit on the viewport's top edge, so the anchored y is simply how
        // far the content has been scrolled up.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().Subscribe([this](Vector2 position) { reported = position; });
        scene.host.Step();
    }

    // Steps six simulated seconds, which the tests take as long enough for inertia or the elastic
    // spring to come to rest, then reads the position.
    float SettledPosition()
    {
        scene.host.StepSeconds(6.0f);
        return scroll->verticalNormalizedPosition();
    }

    UITestScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Starts outside the 0 to 1 range, so a comparison fails if the event never fired.
    Vector2 reported{-1, -1};
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerPastTheDragThreshold)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Ten steps of 20 pixels up; the drag starts after the first step (beyond the 10-pixel
    // threshold), so the content follows the last 180 of them.
    scene.driver.Drag({360, 600}, {360, 800}, 10, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 180.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), (800.0f - 180.0f) / 800.0f);
    EXPECT_FLOAT_EQ(reported.y, scroll->verticalNormalizedPosition());
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "content no wider than the view";
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAfterReleaseAndThenStops)
{
    // The false leaves the pointer down, so the position can be read before the release hands over
    // to inertia.
    scene.driver.Drag({360, 600}, {360, 700}, 5, false);
    const float atRelease = scroll->verticalNormalizedPosition();
    scene.driver.Release({360, 700});
    EXPECT_GT(scroll->velocity().y, 0.0f);
    scene.host.StepFrames(5);
    EXPECT_LT(scroll->verticalNormalizedPosition(), atRelease) << "still moving up";

    const float settled = SettledPosition();
    // The velocity has to be exactly zero, not just small, or the ten frames below would still
    // creep.
    EXPECT_EQ(scroll->velocity(), Vector2());
    scene.host.StepFrames(10);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), settled);
    // Stopping short of the bottom shows that the movement died out by itself and was not ended by
    // the edge.
    EXPECT_GT(settled, 0.0f);
}

TEST_F(ScrollRectTest, StopMovementEndsInertiaAtOnce)
{
    scene.driver.Drag({360, 600}, {360, 700}, 5, true);
    scroll->StopMovement();
    const float stopped = scroll->verticalNormalizedPosition();
    scene.host.StepFrames(30);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), stopped);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastItsEdgeSpringsBack)
{
    scene.driver.Drag({360, 700}, {360, 500}, 10, false);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1.0f) << "pulled down past the top";
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    // After the first 20-pixel step the pointer moves 180 more, so a pull without resistance would
    // reach −180.
    EXPECT_GT(content->anchoredPosition().y, -180.0f) << "the pull gives less than the pointer moved";
    scene.driver.Release({360, 500});
    EXPECT_NEAR(SettledPosition(), 1.0f, 1e-3);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView)
{
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scene.driver.Drag({360, 700}, {360, 500}, 10, true);
    // The same pull that takes the elastic view past 1 leaves this one at its top.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalisedPositionMovesTheContent)
{
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    scroll->SetNormalizedPosition({0.0f, 0.25f});
    // A quarter up from the bottom is (1 − 0.25) · 800 = 600 units scrolled.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
    // The content has moved as soon as the setter returns; the reported value is read only after a
    // frame.
    scene.host.Step();
    EXPECT_FLOAT_EQ(reported.y, 0.25f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndAHorizontalOnlyViewIgnoresVerticalDrags)
{
    scroll->SetScrollSensitivity(50.0f);
    // The pointer is put over the view first, at the screen's centre, so that the wheel has a
    // target.
    Input::InjectPointerMove({360, 640});
    Input::InjectScroll({0, -1});  // wheel turned down: show what lies below
    scene.host.Step();
    // One wheel unit times the sensitivity of 50.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50.0f);

    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    const Vector2 before = content->anchoredPosition();
    scene.driver.Drag({360, 600}, {360, 800}, 10, true);
    EXPECT_EQ(content->anchoredPosition(), before);
}

}  // namespace
