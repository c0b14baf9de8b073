#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Input/TouchPhase.h"

namespace Engine {

// A touch as the legacy queries report it.
struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, y up from the bottom
    TouchPhase phase = TouchPhase::None;
};

}  // namespace Engine
