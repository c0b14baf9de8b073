#pragma once

#include "WordConnect/Demo/Scripts/InputPlatform.h"

namespace Vyn::WordConnect::Demo {

// The first touch on the screen; its position comes through the mouse, onto which the platform
// maps the primary touch.
class MobileInput final : public InputPlatform {
public:
    bool GetPointerDown() const override;
    bool GetPointer() const override;
    bool GetPointerUp() const override;
    Engine::Vector2 GetPointerPosition() const override;
};

}  // namespace Vyn::WordConnect::Demo
