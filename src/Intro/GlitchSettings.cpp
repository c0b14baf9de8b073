/*
 * Turns a time into the offsets, alphas and scale of the three layers. PoseAt reduces the time to
 * a phase, samples sines shifted by parts of a cycle and weighs them with the settings. Nothing is
 * kept between calls, so equal times and settings give equal poses.
 */
#include "Intro/GlitchSettings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float pi = 3.1415927f;

float Wave(float phase) { return std::sin(2.0f * pi * phase); }

// Maps a wave value in [-1, 1] onto [minimum, maximum].
float Pulse(float wave, float minimum, float maximum)
{
    return minimum + std::clamp((wave + 1.0f) / 2.0f, 0.0f, 1.0f) * (maximum - minimum);
}

}  // namespace

float GlitchSettings::CyclePhase(float timeValue) const
{
    // Needs a non-zero duration. Time 3.0 over 1.25 gives u = 2.4 and phase 0.4; floor also keeps
    // negative times in range, so u = -0.25 gives 0.75.
    const float u = timeValue / cycleDuration;
    return std::clamp(u - std::floor(u), 0.0f, 1.0f);
}

GlitchPose GlitchSettings::PoseAt(float timeValue) const
{
    const float p = CyclePhase(timeValue);
    const float a = Wave(p);
    const float b = Wave(p + 0.25f);
    const float c = Wave(p + 0.5f);

    float burst = 0.0f;
    if (useBurstPulse) {
        // A sharpened sine: short spikes that keep the sign, so a negative one crosses the ghosts over.
        const float e = Wave(p + burstPhaseOffset);
        // The absolute value is needed because pow of a negative base with a fractional exponent
        // is NaN; the sign is put back below.
        burst = std::pow(std::fabs(e), burstSharpness);
        if (e < 0.0f)
            burst = -burst;
    }

    const Engine::Vector2 jitter{a * mainJitter, b * verticalJitter};
    // With the default 2.5 and 2.5 the split runs from 0 to 5.
    const float split = horizontalSplit + burst * burstStrength;

    GlitchPose pose;
    pose.mainOffset = jitter;
    pose.redOffset = jitter + Engine::Vector2{-split, 0.0f};
    pose.cyanOffset = jitter + Engine::Vector2{split, 0.0f};
    if (animateAlpha) {
        pose.mainAlpha = Pulse(b, mainAlphaMin, mainAlphaMax);
        pose.redAlpha = pose.cyanAlpha = Pulse(c, ghostAlphaMin, ghostAlphaMax);
    } else {
        pose.mainAlpha = mainColor.a;
        pose.redAlpha = redColor.a;
        pose.cyanAlpha = cyanColor.a;
    }
    pose.scaleFactor = animateScale ? 1.0f + a * scaleAmplitude : 1.0f;
    return pose;
}
