#pragma once

#include "Engine/Core/RandomGenerator.h"
#include "Engine/Core/Vector2.h"

#include <cstdint>

namespace Engine {

// The shared uniform random source. Seedable so tests and tools repeat themselves.
class Random {
public:
    // The generator behind the class-wide draws, for code that takes a generator.
    static RandomGenerator& Shared();
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();

    static uint32_t NextUInt();
};

}  // namespace Engine
