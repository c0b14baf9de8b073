#pragma once

#include <string>
#include <string_view>

namespace Engine {

class ButtonControl;

enum class InputDeviceType { Mouse, Touchscreen, Keyboard };

// A source of input. Devices live as long as the input system; `added()` tells whether the device
// is attached now (a removed device keeps its last state but no longer acts).
class InputDevice {
public:
    InputDevice(InputDeviceType type, std::string layout);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    InputDeviceType type() const { return type_; }
    // The layout name bindings use, as in "<Mouse>/leftButton".
    const std::string& layout() const { return layout_; }
    bool added() const { return added_; }

    // The button at a control path below the device ("leftButton", "primaryTouch/press"), or null.
    virtual ButtonControl* FindButton(std::string_view path) = 0;

    // Input system only.
    void SetAdded(bool added) { added_ = added; }

private:
    InputDeviceType type_;
    std::string layout_;
    bool added_ = false;
};

}  // namespace Engine
