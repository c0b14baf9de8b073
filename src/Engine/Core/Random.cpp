#include "Engine/Core/Random.h"

#include <chrono>

namespace Engine {
namespace {

struct XorShift128 {
    uint32_t x, y, z, w;

    void Seed(uint32_t seed)
    {
        // The same seeding scheme as a Mersenne-Twister init, so nearby seeds diverge at once.
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
    }

    uint32_t Next()
    {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

XorShift128& State()
{
    static XorShift128 state = [] {
        XorShift128 s{};
        s.Seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return s;
    }();
    return state;
}

}  // namespace

void Random::InitState(uint32_t seed) { State().Seed(seed); }

uint32_t Random::NextUInt() { return State().Next(); }

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t scaled = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(scaled));
}

float Random::Value()
{
    constexpr uint32_t mask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & mask) / static_cast<float>(mask);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle()
{
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

}  // namespace Engine
