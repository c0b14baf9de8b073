/*
 * Checks the pose arithmetic by itself, without a scene or frames: settings are filled in and
 * CyclePhase or PoseAt is asked about chosen times. Where a test needs a certain point of the
 * wave, it gives the time as a fraction of cycleDuration, so it does not depend on that default.
 */
#include "Intro/GlitchSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GlitchSettings, PhaseStaysInsideTheCycle)
{
    GlitchSettings settings;
    settings.cycleDuration = 1000.0f;  // far longer than the elapsed time
    // 1000 is exactly one cycle and must wrap to 0, not reach 1; 12345.6 wraps to about 0.3456.
    for (float t : {0.0f, 0.001f, 3.0f, 999.9f, 1000.0f, 12345.6f}) {
        const float p = settings.CyclePhase(t);
        EXPECT_GE(p, 0.0f) << t;
        EXPECT_LT(p, 1.0f) << t;
    }
    EXPECT_FLOAT_EQ(settings.CyclePhase(3.0f), 0.003f);
}

TEST(GlitchSettings, DefaultsAtTimeZero)
{
    const GlitchPose pose = GlitchSettings{}.PoseAt(0.0f);
    EXPECT_FLOAT_EQ(pose.mainOffset.x, 0.0f);
    EXPECT_FLOAT_EQ(pose.mainOffset.y, 0.35f);
    EXPECT_FLOAT_EQ(pose.mainAlpha, 1.0f);
    EXPECT_FLOAT_EQ(pose.redAlpha, 0.525f);
    EXPECT_FLOAT_EQ(pose.cyanAlpha, 0.525f);
    EXPECT_FLOAT_EQ(pose.scaleFactor, 1.0f);
    // The ghosts straddle the element symmetrically on the same row.
    EXPECT_FLOAT_EQ(pose.redOffset.x, -pose.cyanOffset.x);
    EXPECT_FLOAT_EQ(pose.redOffset.y, pose.mainOffset.y);
    EXPECT_FLOAT_EQ(pose.cyanOffset.y, pose.mainOffset.y);
}

TEST(GlitchSettings, BurstSpikesTheSplitOncePerCycle)
{
    GlitchSettings settings;
    float widest = 0.0f;
    float narrowest = 1e9f;
    for (int step = 0; step < 1000; ++step) {
        // Samples one whole cycle in thousandths, from 0 to 0.999. Half the distance between the
        // ghosts is the split.
        const GlitchPose pose = settings.PoseAt(settings.cycleDuration * static_cast<float>(step) / 1000.0f);
        const float split = (pose.cyanOffset.x - pose.redOffset.x) / 2.0f;
        widest = std::max(widest, split);
        narrowest = std::min(narrowest, split);
    }
    EXPECT_NEAR(widest, 5.0f, 1e-3f);    // split + burst strength at the positive peak
    EXPECT_NEAR(narrowest, 0.0f, 1e-3f); // the negative burst closes the split
}

TEST(GlitchSettings, StrongNegativeBurstCrossesTheGhostsOver)
{
    GlitchSettings settings;
    // The default burst only just closes the split to 0, so a stronger one is needed to make it
    // negative.
    settings.burstStrength = 4.0f;
    // Burst wave at its trough: p + phase offset = 0.75.
    const GlitchPose pose = settings.PoseAt((0.75f - settings.burstPhaseOffset) * settings.cycleDuration);
    EXPECT_GT(pose.redOffset.x, pose.cyanOffset.x);
}

TEST(GlitchSettings, DisabledPulsesUseTheColoursAndBaseScale)
{
    GlitchSettings settings;
    settings.animateAlpha = false;
    settings.mainColor.a = 0.8f;
    settings.redColor.a = 0.3f;
    settings.cyanColor.a = 0.6f;
    for (float t : {0.0f, 0.4f, 0.9f}) {
        const GlitchPose pose = settings.PoseAt(t);
        // Three different alphas, so a mix-up between layers shows.
        EXPECT_EQ(pose.mainAlpha, 0.8f);
        EXPECT_EQ(pose.redAlpha, 0.3f);
        EXPECT_EQ(pose.cyanAlpha, 0.6f);
        EXPECT_EQ(pose.scaleFactor, 1.0f);
    }
}

TEST(GlitchSettings, ScalePulseFollowsTheSideWave)
{
    GlitchSettings settings;
    settings.animateScale = true;
    // A quarter cycle in: the sideways wave is at its peak.
    EXPECT_NEAR(settings.PoseAt(settings.cycleDuration / 4.0f).scaleFactor, 1.015f, 1e-5f);
    // At three quarters the wave is at its trough: 1 - 0.015 = 0.985.
    EXPECT_NEAR(settings.PoseAt(settings.cycleDuration * 3.0f / 4.0f).scaleFactor, 0.985f, 1e-5f);
}

}  // namespace
