/*
 * Names the eight ways a pattern can move, with each number fixed explicitly.
 */
#pragma once

#include <cstdint>

namespace Vyn::MinigameBase::Background {

enum class PatternDirection : int32_t {
    NORTH = 0,
    EAST = 1,
    SOUTH = 2,
    WEST = 3,
    NORTHEAST = 4,
    NORTHWEST = 5,
    SOUTHEAST = 6,
    SOUTHWEST = 7,
};

}  // namespace Vyn::MinigameBase::Background
