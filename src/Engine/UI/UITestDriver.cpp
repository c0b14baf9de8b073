/*
 * Turns simulated user actions into injected input, each followed by a step of the host. Click,
 * Drag and Tap are built from the single-step actions and so take several frames. The host is held
 * by reference and must outlive the driver.
 */
#include "Engine/UI/UITestDriver.h"

#include "Engine/Core/TestHost.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

Vector2 UITestDriver::Center(const RectTransform& rect) { return RectTransformUtility::ScreenCenter(rect); }

void UITestDriver::Press(Vector2 screenPoint)
{
    Input::InjectPointerMove(screenPoint);
    Input::InjectPointerDown(screenPoint);
    host_.Step();
}

void UITestDriver::MoveTo(Vector2 screenPoint)
{
    Input::InjectPointerMove(screenPoint);
    host_.Step();
}

void UITestDriver::Release(Vector2 screenPoint)
{
    Input::InjectPointerUp(screenPoint);
    host_.Step();
}

void UITestDriver::Click(Vector2 screenPoint)
{
    Press(screenPoint);
    Release(screenPoint);
}

void UITestDriver::Click(const RectTransform& rect) { Click(Center(rect)); }

void UITestDriver::Drag(Vector2 from, Vector2 to, int steps, bool release)
{
    Press(from);
    // Starts at 1 because Press covered the start: 4 steps land at 0.25, 0.5, 0.75 and 1 of the
    // way. With 0 steps nothing moves.
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (release)
        Release(to);
}

void UITestDriver::TouchBegin(int touchId, Vector2 screenPoint)
{
    Input::InjectTouchBegin(touchId, screenPoint);
    host_.Step();
}

void UITestDriver::TouchMove(int touchId, Vector2 screenPoint)
{
    Input::InjectTouchMove(touchId, screenPoint);
    host_.Step();
}

void UITestDriver::TouchEnd(int touchId, Vector2 screenPoint)
{
    Input::InjectTouchEnd(touchId, screenPoint);
    host_.Step();
}

void UITestDriver::Tap(const RectTransform& rect, int touchId)
{
    // Taken once, so the finger lifts where it landed even if the first frame moves the rectangle.
    const Vector2 centre = Center(rect);
    TouchBegin(touchId, centre);
    TouchEnd(touchId, centre);
}

void UITestDriver::Type(std::string_view utf8)
{
    Input::InjectText(utf8);
    host_.Step();
}

void UITestDriver::PressKey(KeyCode key)
{
    // Down and up share one frame, unlike Click, which spends a frame on each.
    Input::InjectKeyDown(key);
    Input::InjectKeyUp(key);
    host_.Step();
}

}  // namespace Engine
