/*
 * Holds the mouse state that lasts between frames, position and buttons, beside a scroll total
 * that BeginFrame clears.
 */
#include "Engine/Input/Mouse.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {

Mouse::Mouse()
    : InputDevice(InputDeviceType::Mouse, "Mouse"), left_(this, "leftButton"), right_(this, "rightButton"),
      middle_(this, "middleButton")
{
}

Mouse* Mouse::current()
{
    Mouse& mouse = InputSystem::mouse();
    return mouse.added() ? &mouse : nullptr;
}

const ButtonControl& Mouse::button(MouseButton which) const
{
    // Left and values outside the enum both end at left_, so there is a button to refer to in
    // every case.
    switch (which) {
    case MouseButton::Right: return right_;
    case MouseButton::Middle: return middle_;
    case MouseButton::Left: break;
    }
    return left_;
}

// Reuses the const lookup; the cast only drops the const that button() added, since this method is
// itself non-const.
ButtonControl& Mouse::buttonControl(MouseButton which) { return const_cast<ButtonControl&>(button(which)); }

ButtonControl* Mouse::FindButton(std::string_view path)
{
    for (ButtonControl* control : {&left_, &right_, &middle_}) {
        if (control->path() == path)
            return control;
    }
    return nullptr;
}

void Mouse::BeginFrame()
{
    // AddScroll sums into this, so deltas of 1 and 2 within a frame read as 3.
    scroll_ = {};
    for (ButtonControl* control : {&left_, &right_, &middle_})
        control->BeginFrame();
}

void Mouse::Reset()
{
    position_ = {};
    scroll_ = {};
    for (ButtonControl* control : {&left_, &right_, &middle_})
        control->Reset();
}

}  // namespace Engine
