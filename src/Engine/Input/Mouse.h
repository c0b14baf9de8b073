#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Input/ButtonControl.h"
#include "Engine/Input/InputDevice.h"

namespace Engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The mouse: position in screen pixels (y up from the bottom), buttons, and the wheel movement of
// the current frame.
class Mouse final : public InputDevice {
public:
    Mouse();

    // The attached mouse, or null.
    static Mouse* current();

    Vector2 position() const { return position_; }
    Vector2 scroll() const { return scroll_; }
    const ButtonControl& leftButton() const { return left_; }
    const ButtonControl& rightButton() const { return right_; }
    const ButtonControl& middleButton() const { return middle_; }
    const ButtonControl& button(MouseButton which) const;

    ButtonControl* FindButton(std::string_view path) override;

    // Input system only.
    ButtonControl& buttonControl(MouseButton which);
    void SetPosition(Vector2 position) { position_ = position; }
    void AddScroll(Vector2 delta) { scroll_ += delta; }
    void BeginFrame();
    void Reset();

private:
    Vector2 position_;
    Vector2 scroll_;
    ButtonControl left_;
    ButtonControl right_;
    ButtonControl middle_;
};

}  // namespace Engine
