/*
 * Drives a slider and a toggle with simulated presses, moves and clicks, then checks the value,
 * the graphics that show it and the events raised. The slider fixture collects changed values and
 * finished edits in separate lists, so a test can tell a change during a drag from the end of it.
 * Setters called from code are covered too: the WithoutNotify ones update the graphics but add
 * nothing to the recorded changes.
 */
#include "EngineUI/UITestScene.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/Widgets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;
using UITest::UITestScene;

// A slider 400 wide across the screen's centre: its handle moves over an area inset by the
// handle's half width, so the handle's centre is at the pointer.
class SliderTest : public ::testing::Test {
protected:
    SliderTest()
    {
        RectTransform* rect = scene.Child("Slider", {0, 0}, {400, 60});
        rect->gameObject()->AddComponent<Image>();
        slider = rect->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = Widgets::Stretch("Fill Area", rect);
        fill = Widgets::Stretch("Fill", fillArea);
        RectTransform* handleArea = Widgets::Stretch("Handle Area", rect);
        // The inset of 30 is half the handle's width of 60, so the handle's centre travels 340 of
        // the slider's 400 units and its edges stop flush with the ends.
        handleArea->SetOffsetMin({30, 0});
        handleArea->SetOffsetMax({-30, 0});
        handle = Widgets::Rect("Handle", handleArea, Widgets::centre, {}, {60, 0});
        handle->gameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged().Subscribe([this](float value) { changes.push_back(value); });
        slider->onEndEdit().Subscribe([this](float value) { ends.push_back(value); });
    }

    // The screen point at a fraction of the handle's way, on the slider's middle line.
    static Vector2 At(float fraction) { return {360 - 170 + 340 * fraction, 640}; }

    UITestScene scene;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
    std::vector<float> ends;
};

TEST_F(SliderTest, APressJumpsToThePointAndADragFollowsUntilTheReleaseEndsTheEdit)
{
    scene.driver.Press(At(0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // Handle and fill both show the value through an anchor, as a fraction of the area that holds
    // them.
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    scene.driver.MoveTo(At(0.5f));
    scene.driver.MoveTo(At(1.4f));  // past the end: the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(ends.empty()) << "still held";
    scene.driver.Release(At(1.4f));
    // The press and the two moves report 0.25, 0.5 and 1; releasing at the same point adds no
    // fourth change, only the finished edit.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[1], 0.5f, 1e-4f);
    EXPECT_EQ(ends, std::vector<float>{1.0f});

    // The slider ends at x 560, so less half the handle the expected centre is 530.
    const float centre = RectTransformUtility::ScreenCenter(*handle).x;
    EXPECT_NEAR(centre, At(1.0f).x, 0.5f) << "the handle under the finger";
}

TEST_F(SliderTest, ValuesFromCodeAreClampedAndANotInteractableSliderIgnoresThePointer)
{
    slider->SetRange(0.0f, 2.0f);
    slider->SetValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetValueWithoutNotify(1.0f);
    // The value 1 lies half way through the range 0 to 2.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
    // The one report carries the clamped value 2, not the 5 that was asked for.
    EXPECT_EQ(changes, std::vector<float>{2.0f});

    slider->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    scene.driver.Click(At(0.1f));
    // Had the click been taken, the value would now be about 0.1 · 2 = 0.2.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_TRUE(ends.empty());
}

TEST(ToggleTest, AClickTurnsItOverAndItsGraphicShowsTheState)
{
    UITestScene scene;
    RectTransform* rect = scene.Child("Toggle", {0, 0}, {100, 50});
    rect->gameObject()->AddComponent<Image>();
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    auto* mark = Widgets::Stretch("Mark", rect)->gameObject()->AddComponent<Image>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged().Subscribe([&changes](bool on) { changes.push_back(on); });
    // The toggle starts off, and the mark is hidden before any click or stepped frame.
    EXPECT_FALSE(mark->enabled());

    scene.driver.Click(*rect);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    scene.driver.Click(*rect);
    // The second click turned it off; this turns it on silently, so the next call finds nothing to
    // change.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);  // no change
    // Only the two clicks were reported. The extra parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mark->enabled());

    toggle->SetInteractable(false);
    scene.driver.Click(*rect);
    EXPECT_TRUE(toggle->isOn());
}

}  // namespace
