#pragma once

#include <cstdint>

namespace Engine {

// A seeded uniform random generator (xorshift128) on plain 32-bit integer arithmetic, so a seed
// gives the same draws on every machine and compiler. The shared random source is one of these;
// code that must repeat itself across runs and threads keeps its own.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    float Value();

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace Engine
