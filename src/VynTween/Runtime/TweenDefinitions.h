/*
 * Declares the easing functions and the lookup from an Easing value to one of them. Callers fetch
 * the table, index it once and keep the plain function pointer, which holds no state and stays
 * valid for the whole program.
 */
#pragma once

#include "VynTween/Runtime/Easing.h"

#include <array>
#include <cstddef>

namespace Vyn::Tweening {

// The easing equations, all in 32-bit floats; x is the progress, normally in [0, 1].
class TweenDefinitions {
public:
    using TweenFunction = float (*)(float);

    // Read-only map from every Easing member to the function of the same name.
    class Map {
    public:
        // A value outside the enum, negative ones included since they turn into huge indices,
        // throws std::out_of_range rather than reading past the array.
        TweenFunction operator[](Easing easing) const { return functions_.at(static_cast<std::size_t>(easing)); }
        std::size_t size() const { return functions_.size(); }

    private:
        // Lets TweenMap fill the private array; other code gets a const reference.
        friend class TweenDefinitions;
        std::array<TweenFunction, EasingCount> functions_{};
    };

    // The reference stays valid until the program's static objects are destroyed.
    static const Map& TweenMap();

    static float EaseInSine(float x);
    static float EaseOutSine(float x);
    static float EaseInOutSine(float x);
    static float EaseInCubic(float x);
    static float EaseOutCubic(float x);
    static float EaseInOutCubic(float x);
    static float EaseInQuint(float x);
    static float EaseOutQuint(float x);
    static float EaseInOutQuint(float x);
    static float EaseInCirc(float x);
    static float EaseOutCirc(float x);
    static float EaseInOutCirc(float x);
    // Elastic and Back curves leave [0, 1] on the way, so callers must accept values beyond their
    // end points.
    static float EaseInElastic(float x);
    static float EaseOutElastic(float x);
    static float EaseInOutElastic(float x);
    static float EaseInQuad(float x);
    static float EaseOutQuad(float x);
    static float EaseInOutQuad(float x);
    static float EaseInQuart(float x);
    static float EaseOutQuart(float x);
    static float EaseInOutQuart(float x);
    static float EaseInExpo(float x);
    static float EaseOutExpo(float x);
    static float EaseInOutExpo(float x);
    static float EaseInBack(float x);
    static float EaseOutBack(float x);
    static float EaseInOutBack(float x);
    static float EaseInBounce(float x);
    static float EaseOutBounce(float x);
    static float EaseInOutBounce(float x);
};

}  // namespace Vyn::Tweening
