#pragma once

#include "Engine/Input/KeyCode.h"

#include <string>

namespace Engine {

// A key press (repeats included) or typed text of the current frame, in arrival order, for text
// editing that must keep typing and editing keys in sequence.
struct KeyboardEvent {
    enum class Type { KeyDown, Text };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;  // KeyDown
    bool repeat = false;          // KeyDown: an auto-repeat of a held key
    std::string text;             // Text (UTF-8)
};

}  // namespace Engine
