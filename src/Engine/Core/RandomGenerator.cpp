/*
 * Steps four words of xorshift state; Seed fills them from one number, and the draws of integers
 * and floats scale what NextUInt returns.
 */
#include "Engine/Core/RandomGenerator.h"

namespace Engine {

void RandomGenerator::Seed(uint32_t seed)
{
    // The same seeding scheme as a Mersenne-Twister init, so nearby seeds diverge at once.
    x_ = seed;
    // The added 1 keeps seed 0 from giving an all-zero state, in which NextUInt would return 0
    // forever.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt()
{
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // 64 bits, because the span between two ints can exceed an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales by the high bits: with a span of 10, a draw of 0x80000000 gives 5.
    const uint64_t scaled = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(scaled));
}

float RandomGenerator::Value()
{
    // 23 bits convert to float exactly, so the largest draw gives exactly 1.
    constexpr uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & mask) / static_cast<float>(mask);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
