#pragma once

#include "WordConnect/Demo/Scripts/InputPlatform.h"

namespace Vyn::WordConnect::Demo {

// The primary mouse button and the mouse position.
class DesktopInput final : public InputPlatform {
public:
    bool GetPointerDown() const override;
    bool GetPointer() const override;
    bool GetPointerUp() const override;
    Engine::Vector2 GetPointerPosition() const override;
};

}  // namespace Vyn::WordConnect::Demo
