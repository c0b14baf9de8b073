/*
 * Checks how the safe area follows the screen's size and insets, how a canvas layout fits its
 * reference shape into that area, and how an oversized card is scaled down. The layout tests
 * change the shared Screen state and then step the host, because the layout picks up a change on
 * the next frame. Their fixture's rule appends each frame it is given to a list, whose length
 * tells how often the rules have run.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/Widgets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;

// Allows a hundredth of a unit on each value, since the layout passes through scaled floats.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST(ScreenTest, InsetsStayThroughResizesAndNeverLeaveANegativeSafeArea)
{
    TestHost host(450, 975);
    Screen::SetSafeAreaInsets(60, 30);
    // The first inset comes off the top and the second off the bottom: y starts at 30, and 975 −
    // 60 − 30 leaves 885.
    ExpectRect(Screen::safeArea(), {0, 30, 450, 885});
    Screen::SetSize(1280, 720);
    ExpectRect(Screen::safeArea(), {0, 30, 1280, 630});
    Screen::SetSafeAreaInsets(500, 400);
    // Insets of 900 exceed the height of 720, so the height stops at 0 while the bottom inset
    // still sets y.
    ExpectRect(Screen::safeArea(), {0, 400, 1280, 0});
    Screen::SetSafeAreaInsets(-5, 0);
    // A negative inset counts as zero.
    ExpectRect(Screen::safeArea(), {0, 0, 1280, 720});
}

// A canvas laid out for the screen's shape, with a rule that records every frame it is given.
class SafeAreaLayoutTest : public ::testing::Test {
protected:
    SafeAreaLayoutTest()
    {
        Screen::SetSafeAreaInsets(60, 30);
        GameObject* object = GameObject::CreateWith<RectTransform>("Canvas");
        // Kept inactive until the canvas, layout and rule are in place, so that activation runs
        // the first layout with the rule already there; tests start with one recorded frame.
        object->SetActive(false);
        object->AddComponent<Canvas>();
        layout = object->AddComponent<SafeAreaLayout>();
        layout->AddRule([this](const SafeAreaLayout::Frame& frame) { frames.push_back(frame); });
        object->SetActive(true);
    }

    TestHost host{450, 975};
    SafeAreaLayout* layout = nullptr;
    std::vector<SafeAreaLayout::Frame> frames;
};

TEST_F(SafeAreaLayoutTest, TheReferenceFitsInsideTheSafeAreaAndTheContentCoversIt)
{
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].landscape());
    // 450 / 720 is the tighter fit: the safe area is 720 units wide and taller than 1280.
    EXPECT_NEAR(frames[0].size.x, 720.0f, 0.01f);
    // The scale is 450 / 720 = 0.625, below the height's 885 / 1280 ≈ 0.69, which gives 1416 units
    // for the safe area and 1560 for the whole canvas.
    EXPECT_NEAR(frames[0].size.y, 885.0f / 0.625f, 0.01f);
    EXPECT_NEAR(frames[0].canvas.y, 975.0f / 0.625f, 0.01f);
    ExpectRect(RectTransformUtility::ScreenRect(*layout->Content()), {0, 30, 450, 885});

    host.StepFrames(3);
    EXPECT_EQ(frames.size(), 1u) << "the rules run again only when the shape changes";
}

TEST_F(SafeAreaLayoutTest, AResizeToLandscapeReArrangesOnTheNextFrame)
{
    RectTransform* panel = Widgets::Rect("Panel", layout->Content(), {1, 0.5f}, {}, {100, 100}, {1, 0.5f});
    Screen::SetSize(1280, 720);
    host.Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[1].landscape());
    // 630 / 720 is the tighter fit now: the safe area is 720 units high.
    EXPECT_NEAR(frames[1].size.y, 720.0f, 0.01f);
    // At a scale of 630 / 720 = 0.875 the width comes to about 1463 units, more than the 1280
    // needed.
    EXPECT_NEAR(frames[1].size.x, 1280.0f / 0.875f, 0.01f);
    ExpectRect(RectTransformUtility::ScreenRect(*layout->Content()), {0, 30, 1280, 630});
    // Anchored to the content's right edge, the panel follows it at once.
    EXPECT_NEAR(RectTransformUtility::ScreenRect(*panel).xMax(), 1280.0f, 0.01f);

    // The size stays the same here, so a change of insets alone is enough to run the rules again.
    Screen::SetSafeAreaInsets(0, 0);
    host.Step();
    ASSERT_EQ(frames.size(), 3u);
    ExpectRect(RectTransformUtility::ScreenRect(*layout->Content()), {0, 0, 1280, 720});
}

TEST(ShrinkToFitTest, ACardTooLargeForItsParentShrinksAsAWholeAndNeverGrows)
{
    TestHost host(720, 1280);
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    RectTransform* area = Widgets::Rect("Area", canvasObject->transform(), Widgets::centre, {}, {720, 600});
    RectTransform* card = Widgets::Rect("Card", area, Widgets::centre, {}, {600, 800});
    card->gameObject()->AddComponent<ShrinkToFit>()->SetMargin(16);
    host.Step();
    // The margin of 16 is taken from both sides, so the height allows 568 / 800 = 0.71; the width
    // would allow 688 / 600, so the height decides.
    EXPECT_NEAR(card->localScale().x, (600.0f - 32.0f) / 800.0f, 1e-4f);
    EXPECT_EQ(card->localScale().x, card->localScale().y);
    EXPECT_EQ(card->sizeDelta(), Vector2(600, 800)) << "the card keeps its own layout";

    area->SetSizeDelta({720, 1280});
    host.Step();
    // There is now room for about 1.15 times the card's width, but the scale stops at 1.
    EXPECT_EQ(card->localScale().x, 1.0f);
}

}  // namespace
