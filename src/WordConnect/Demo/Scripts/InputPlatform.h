#pragma once

#include "Engine/Core/Vector2.h"

namespace Vyn::WordConnect::Demo {

// The pointer queries of one kind of device: pressed this frame, held, released this frame, and
// the pointer's screen position.
class InputPlatform {
public:
    virtual ~InputPlatform() = default;
    virtual bool GetPointerDown() const = 0;
    virtual bool GetPointer() const = 0;
    virtual bool GetPointerUp() const = 0;
    virtual Engine::Vector2 GetPointerPosition() const = 0;
};

}  // namespace Vyn::WordConnect::Demo
