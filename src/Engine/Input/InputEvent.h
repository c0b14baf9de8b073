#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Input/InputDevice.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Mouse.h"

#include <string>

namespace Engine {

// One injected input event, queued until the next frame's input step.
struct InputEvent {
    enum class Type {
        PointerDown, PointerMove, PointerUp, Scroll,
        TouchBegin, TouchMove, TouchEnd, TouchCancel,
        KeyDown, KeyUp, Text,
        DeviceAdded, DeviceRemoved,
    };

    Type type = Type::PointerMove;
    Vector2 position;                       // pointer and touch events; the wheel's delta for Scroll
    MouseButton button = MouseButton::Left;  // PointerDown, PointerUp
    int touchId = 0;                        // touch events
    KeyCode key = KeyCode::None;            // KeyDown, KeyUp
    bool repeat = false;                    // KeyDown
    std::string text;                       // Text (UTF-8)
    InputDeviceType device = InputDeviceType::Mouse;  // DeviceAdded, DeviceRemoved
};

}  // namespace Engine
