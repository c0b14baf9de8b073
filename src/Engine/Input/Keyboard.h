#pragma once

#include "Engine/Input/ButtonControl.h"
#include "Engine/Input/InputDevice.h"
#include "Engine/Input/KeyCode.h"

#include <string_view>
#include <vector>

namespace Engine {

// The keyboard: one button per key, named for bindings in lower camel case ("space", "escape",
// "leftArrow", "a", "digit1").
class Keyboard final : public InputDevice {
public:
    Keyboard();

    // The attached keyboard, or null.
    static Keyboard* current();

    const ButtonControl& key(KeyCode code) const { return keys_[static_cast<int>(code)]; }
    const ButtonControl& operator[](KeyCode code) const { return key(code); }

    ButtonControl* FindButton(std::string_view path) override;
    static std::string_view ControlName(KeyCode code);

    // Input system only.
    ButtonControl& keyControl(KeyCode code) { return keys_[static_cast<int>(code)]; }
    void BeginFrame();
    void Reset();

private:
    std::vector<ButtonControl> keys_;
};

}  // namespace Engine
