/*
 * Keeps a button's held state together with its press and release marks for the frame: Set records
 * changes as they arrive, and BeginFrame clears the marks while the button stays held.
 */
#include "Engine/Input/ButtonControl.h"

namespace Engine {

ButtonControl::ButtonControl(InputDevice* device, std::string path) : device_(device), path_(std::move(path)) {}

bool ButtonControl::Set(bool pressed)
{
    if (pressed == pressed_)
        return false;
    pressed_ = pressed;
    if (pressed)
        pressedThisFrame_ = true;
    else
        releasedThisFrame_ = true;
    return true;
}

void ButtonControl::BeginFrame()
{
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
}

void ButtonControl::Reset()
{
    pressed_ = false;
    BeginFrame();
}

}  // namespace Engine
