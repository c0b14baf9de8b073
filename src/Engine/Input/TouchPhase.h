#pragma once

#include <cstdint>

namespace Engine {

// Where a touch is in its life, as seen by the current frame. Began, Moved, Ended and Canceled
// last one frame; a touch that does not move in a frame is Stationary; None is a free slot.
enum class TouchPhase : uint8_t { None, Began, Moved, Stationary, Ended, Canceled };

}  // namespace Engine
