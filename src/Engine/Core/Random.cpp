/*
 * Forwards the class-wide draws to one generator, seeded from the clock on first use and reseeded
 * by InitState.
 */
#include "Engine/Core/Random.h"

#include <chrono>

namespace Engine {

RandomGenerator& Random::Shared()
{
    static RandomGenerator generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void Random::InitState(uint32_t seed) { Shared().Seed(seed); }

uint32_t Random::NextUInt() { return Shared().NextUInt(); }

int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }

float Random::Value() { return Shared().Value(); }

float Random::Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }

Vector2 Random::InsideUnitCircle()
{
    // Draws points in the square and rejects those outside the circle, which keeps the density
    // even. About 79% are kept, so the number of draws per call varies.
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

}  // namespace Engine
