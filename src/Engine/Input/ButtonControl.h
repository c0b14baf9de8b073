#pragma once

#include <string>
#include <vector>

namespace Engine {

class InputDevice;

// A two-state control: held now, and whether it went down or up during the current frame (both
// can be true when a press and its release arrived between the same two frames).
class ButtonControl {
public:
    // `device` may be null for buttons that belong to no device (the legacy pointer).
    ButtonControl(InputDevice* device, std::string path);

    InputDevice* device() const { return device_; }
    // Path below the device, as bindings name it ("leftButton").
    const std::string& path() const { return path_; }

    bool isPressed() const { return pressed_; }
    bool wasPressedThisFrame() const { return pressedThisFrame_; }
    bool wasReleasedThisFrame() const { return releasedThisFrame_; }

    // Input system only: returns true when the state changed.
    bool Set(bool pressed);
    void BeginFrame();
    void Reset();

private:
    InputDevice* device_;
    std::string path_;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

// Buttons that changed while one input event was applied, in order.
using ButtonChanges = std::vector<ButtonControl*>;

}  // namespace Engine
