/*
 * Describes mirroring and quarter turns as combinable bits.
 */
#pragma once

#include <cstdint>

namespace Vyn::MinigameBase::UI {

// Bit flags; several may be set.
enum class FlipType : int32_t {
    FLIP_X = 1,
    FLIP_Y = 2,
    CLOCKWISE = 4,
    COUNTER_CLOCKWISE = 8,
};

constexpr FlipType operator|(FlipType a, FlipType b) { return static_cast<FlipType>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
// True when the two share a bit: FLIP_X | CLOCKWISE is 5, and 5 & 4 gives 4 (set), while 5 & 2
// gives 0 (not set).
constexpr bool HasFlag(FlipType value, FlipType flag) { return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0; }

}  // namespace Vyn::MinigameBase::UI
