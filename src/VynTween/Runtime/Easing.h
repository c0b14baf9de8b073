/*
 * Numbers the easing curves so that each value can index the function table of TweenDefinitions
 * directly.
 */
#pragma once

#include <cstdint>

namespace Vyn::Tweening {

// The values run from 0 without gaps, in the table's order; inserting or moving one means changing
// the table too.
enum class Easing : int32_t {
    EASE_IN_SINE = 0,
    EASE_OUT_SINE = 1,
    EASE_IN_OUT_SINE = 2,
    EASE_IN_CUBIC = 3,
    EASE_OUT_CUBIC = 4,
    EASE_IN_OUT_CUBIC = 5,
    EASE_IN_QUINT = 6,
    EASE_OUT_QUINT = 7,
    EASE_IN_OUT_QUINT = 8,
    EASE_IN_CIRC = 9,
    EASE_OUT_CIRC = 10,
    EASE_IN_OUT_CIRC = 11,
    EASE_IN_ELASTIC = 12,
    EASE_OUT_ELASTIC = 13,
    EASE_IN_OUT_ELASTIC = 14,
    EASE_IN_QUAD = 15,
    EASE_OUT_QUAD = 16,
    EASE_IN_OUT_QUAD = 17,
    EASE_IN_QUART = 18,
    EASE_OUT_QUART = 19,
    EASE_IN_OUT_QUART = 20,
    EASE_IN_EXPO = 21,
    EASE_OUT_EXPO = 22,
    EASE_IN_OUT_EXPO = 23,
    EASE_IN_BACK = 24,
    EASE_OUT_BACK = 25,
    EASE_IN_OUT_BACK = 26,
    EASE_IN_BOUNCE = 27,
    EASE_OUT_BOUNCE = 28,
    EASE_IN_OUT_BOUNCE = 29,
};

// Sizes that table, so it must stay the last value plus one: 29 + 1.
inline constexpr int32_t EasingCount = 30;

}  // namespace Vyn::Tweening
