/*
 * Keeps one button per KeyCode in a vector whose index is the enum value, so access by code is
 * direct while a binding path is found by scanning the names.
 */
#include "Engine/Input/Keyboard.h"

#include "Engine/Input/InputSystem.h"

#include <array>
#include <string>

namespace Engine {
namespace {

// Entries must stand in KeyCode order, since the enum value is the index: None is 0, so
// "backspace" at 1 names KeyCode::Backspace.
constexpr std::array<std::string_view, keyCodeCount> controlNames = {
    "none",
    "backspace", "tab", "enter", "escape", "space", "delete",
    "home", "end", "pageUp", "pageDown", "leftArrow", "rightArrow", "upArrow", "downArrow", "numpadEnter",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7", "digit8", "digit9",
    "back",
};
// A list that is too short would leave empty views at the end of the array, which this catches;
// two swapped names would still compile.
static_assert(!controlNames.back().empty(), "one control name per key code");

}  // namespace

Keyboard::Keyboard() : InputDevice(InputDeviceType::Keyboard, "Keyboard")
{
    keys_.reserve(keyCodeCount);
    for (std::string_view name : controlNames)
        keys_.emplace_back(this, std::string(name));
}

Keyboard* Keyboard::current()
{
    Keyboard& keyboard = InputSystem::keyboard();
    return keyboard.added() ? &keyboard : nullptr;
}

std::string_view Keyboard::ControlName(KeyCode code) { return controlNames[static_cast<int>(code)]; }

ButtonControl* Keyboard::FindButton(std::string_view path)
{
    // Starts at 1 to skip KeyCode::None, so the path "none" finds nothing.
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i].path() == path)
            return &keys_[i];
    }
    return nullptr;
}

void Keyboard::BeginFrame()
{
    for (ButtonControl& key : keys_)
        key.BeginFrame();
}

void Keyboard::Reset()
{
    for (ButtonControl& key : keys_)
        key.Reset();
}

}  // namespace Engine
