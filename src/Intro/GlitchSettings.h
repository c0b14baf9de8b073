#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

#include <string>

// Where the three layers of a glitch sit at one moment, relative to their base positions.
struct GlitchPose {
    Engine::Vector2 mainOffset;
    Engine::Vector2 redOffset;
    Engine::Vector2 cyanOffset;
    float mainAlpha = 1.0f;
    float redAlpha = 1.0f;
    float cyanAlpha = 1.0f;
    float scaleFactor = 1.0f;
};

// The settings both glitch animators share, and the animation they drive. Kept free of the UI so
// the wave can be reasoned about (and tested) on its own.
struct GlitchSettings {
    bool autoCreateOnAwake = true;
    std::string redSuffix = "_RedGhost";
    std::string cyanSuffix = "_CyanGhost";

    Engine::Color mainColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color redColor{1.0f, 0.1f, 0.3f, 0.55f};
    Engine::Color cyanColor{0.0f, 1.0f, 1.0f, 0.55f};

    float cycleDuration = 1.25f;
    float horizontalSplit = 2.5f;
    float verticalJitter = 0.35f;
    float mainJitter = 0.5f;

    bool useBurstPulse = true;
    float burstStrength = 2.5f;
    float burstSharpness = 6.0f;
    float burstPhaseOffset = 0.15f;

    bool animateAlpha = true;
    float mainAlphaMin = 0.92f;
    float mainAlphaMax = 1.0f;
    float ghostAlphaMin = 0.35f;
    float ghostAlphaMax = 0.7f;

    bool animateScale = false;
    float scaleAmplitude = 0.015f;

    // The pose at `timeValue` seconds.
    GlitchPose PoseAt(float timeValue) const;
    // The position within the cycle at `timeValue`, in [0, 1].
    float CyclePhase(float timeValue) const;
};
