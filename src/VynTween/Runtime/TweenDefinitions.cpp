/*
 * Implements the easing curves as pure functions of progress and gathers them in a table indexed
 * by Easing. The table is built once, on first use, and only read afterwards. Most in-out curves
 * join two scaled halves at x = 0.5, where both give 0.5, and the bounce variants are all derived
 * from the ease-out one.
 */
#include "VynTween/Runtime/TweenDefinitions.h"

#include <cmath>

namespace Vyn::Tweening {
namespace {

constexpr float pi = 3.14159265358979f;
constexpr float c1 = 1.70158f;
// About 2.595: a larger overshoot for the in-out curve, whose halves are each scaled down by two.
constexpr float c2 = c1 * 1.525f;
constexpr float c3 = c1 + 1.0f;
// Multiplied by 10x inside the sine, this gives a wave that repeats every 0.3 of progress.
constexpr float c4 = (2.0f * pi) / 3.0f;
// Multiplied by 20x, the wave repeats every 4.5 / 20 = 0.225 of progress.
constexpr float c5 = (2.0f * pi) / 4.5f;
// Equals q squared (2.75 * 2.75), so that the first bounce arc, p * x * x, reaches exactly 1 at x
// = 1 / q. Change both or neither.
constexpr float p = 7.5625f;
constexpr float q = 2.75f;

// Plain repeated multiplication; an exponent of 0 or less gives 1.
float Power(float base, int exponent)
{
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

}  // namespace

const TweenDefinitions::Map& TweenDefinitions::TweenMap()
{
    // A function-local static: the initialiser runs once, even when several threads make the first
    // call.
    static const Map map = [] {
        Map m;
        // Position is the only link to Easing, so the order must match its numbers: Quad, Quart,
        // Expo and Back come after Elastic. A swapped pair would still compile and quietly play
        // the wrong curve.
        m.functions_ = {EaseInSine, EaseOutSine, EaseInOutSine, EaseInCubic, EaseOutCubic, EaseInOutCubic,
                        EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInCirc, EaseOutCirc, EaseInOutCirc,
                        EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseInQuad, EaseOutQuad, EaseInOutQuad,
                        EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInExpo, EaseOutExpo, EaseInOutExpo,
                        EaseInBack, EaseOutBack, EaseInOutBack, EaseInBounce, EaseOutBounce, EaseInOutBounce};
        return m;
    }();
    return map;
}

float TweenDefinitions::EaseInSine(float x) { return 1.0f - std::cos((x * pi) / 2.0f); }
float TweenDefinitions::EaseOutSine(float x) { return std::sin((x * pi) / 2.0f); }
float TweenDefinitions::EaseInOutSine(float x) { return -(std::cos(pi * x) - 1.0f) / 2.0f; }

float TweenDefinitions::EaseInQuad(float x) { return x * x; }
float TweenDefinitions::EaseOutQuad(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
float TweenDefinitions::EaseInOutQuad(float x)
{
    // The second half mirrors the first: x = 0.25 gives 0.125 and x = 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return x < 0.5f ? 2.0f * x * x : 1.0f - Power(2.0f - 2.0f * x, 2) / 2.0f;
}

float TweenDefinitions::EaseInCubic(float x) { return x * x * x; }
float TweenDefinitions::EaseOutCubic(float x) { return 1.0f - Power(1.0f - x, 3); }
float TweenDefinitions::EaseInOutCubic(float x)
{
    return x < 0.5f ? 4.0f * x * x * x : 1.0f - Power(2.0f - 2.0f * x, 3) / 2.0f;
}

float TweenDefinitions::EaseInQuart(float x) { return Power(x, 4); }
float TweenDefinitions::EaseOutQuart(float x) { return 1.0f - Power(1.0f - x, 4); }
float TweenDefinitions::EaseInOutQuart(float x)
{
    return x < 0.5f ? 8.0f * Power(x, 4) : 1.0f - Power(2.0f - 2.0f * x, 4) / 2.0f;
}

float TweenDefinitions::EaseInQuint(float x) { return Power(x, 5); }
float TweenDefinitions::EaseOutQuint(float x) { return 1.0f - Power(1.0f - x, 5); }
float TweenDefinitions::EaseInOutQuint(float x)
{
    return x < 0.5f ? 16.0f * Power(x, 5) : 1.0f - Power(2.0f - 2.0f * x, 5) / 2.0f;
}

// Needs x within [-1, 1]; beyond it the root's argument is negative and the result is NaN.
float TweenDefinitions::EaseInCirc(float x) { return 1.0f - std::sqrt(1.0f - x * x); }
float TweenDefinitions::EaseOutCirc(float x) { return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f)); }
float TweenDefinitions::EaseInOutCirc(float x)
{
    return x < 0.5f ? (1.0f - std::sqrt(1.0f - Power(2.0f * x, 2))) / 2.0f
                    : (std::sqrt(1.0f - Power(2.0f - 2.0f * x, 2)) + 1.0f) / 2.0f;
}

// The power alone would start at 2^-10, about 0.001, instead of 0; the ease-out needs the same
// exact case at its end.
float TweenDefinitions::EaseInExpo(float x) { return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f); }
float TweenDefinitions::EaseOutExpo(float x) { return x == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x); }
float TweenDefinitions::EaseInOutExpo(float x)
{
    if (x == 0.0f)
        return 0.0f;
    if (x == 1.0f)
        return 1.0f;
    return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, 10.0f - 20.0f * x)) / 2.0f;
}

// Dips below 0 before rising: x = 0.5 gives about -0.088. The ease-out passes 1 in the same way.
float TweenDefinitions::EaseInBack(float x) { return c3 * x * x * x - c1 * x * x; }
float TweenDefinitions::EaseOutBack(float x) { return 1.0f + c3 * Power(x - 1.0f, 3) + c1 * Power(x - 1.0f, 2); }
float TweenDefinitions::EaseInOutBack(float x)
{
    return x < 0.5f ? (Power(2.0f * x, 2) * ((c2 + 1.0f) * 2.0f * x - c2)) / 2.0f
                    : (Power(2.0f * x - 2.0f, 2) * ((c2 + 1.0f) * (x * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
}

float TweenDefinitions::EaseInElastic(float x)
{
    if (x == 0.0f)
        return 0.0f;
    if (x == 1.0f)
        return 1.0f;
    // The phase makes the sine -1 at x = 1, so the swing grows into the end value without a jump.
    return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * c4);
}

float TweenDefinitions::EaseOutElastic(float x)
{
    if (x == 0.0f)
        return 0.0f;
    if (x == 1.0f)
        return 1.0f;
    return std::pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * c4) + 1.0f;
}

float TweenDefinitions::EaseInOutElastic(float x)
{
    if (x == 0.0f)
        return 0.0f;
    if (x == 1.0f)
        return 1.0f;
    // At x = 0.5 the sine is -1 and the power 1, so both branches give 0.5 and meet.
    return x < 0.5f ? -(std::pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * c5)) / 2.0f
                    : (std::pow(2.0f, -20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * c5)) / 2.0f + 1.0f;
}

// Four arcs of one parabola, each shifted by `t` and raised so that neighbours meet at 1. For x =
// 0.5 the second applies: t = 0.5 - 0.5455 = -0.0455, giving 0.0156 + 0.75 = 0.7656.
float TweenDefinitions::EaseOutBounce(float x)
{
    // The first two thresholds compare in single precision, the third in double.
    if (x < 1.0f / q)
        return p * x * x;
    if (x < 2.0f / q) {
        const float t = x - 1.5f / q;
        return p * t * t + 0.75f;
    }
    if (static_cast<double>(x) < 2.5 / 2.75) {
        const float t = x - 2.25f / q;
        return p * t * t + 0.9375f;
    }
    const float t = x - 2.625f / q;
    return p * t * t + 0.984375f;
}

// The ease-out played backwards and upside down, so any change to its arcs shows here too.
float TweenDefinitions::EaseInBounce(float x) { return 1.0f - EaseOutBounce(1.0f - x); }
float TweenDefinitions::EaseInOutBounce(float x)
{
    return x < 0.5f ? (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace Vyn::Tweening
