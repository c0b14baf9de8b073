/*
 * Checks that the resampler steps through interleaved samples at a given rate, blending
 * neighbouring frames, and that empty input or a rate of zero or below gives an empty result.
 */
#include "Render/PcmResampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace AudioTests {
namespace {

using Samples = std::vector<std::int16_t>;

TEST(PcmResampler, PlaysStereoFramesFasterOrSlower)
{
    // Stereo: left counts up, right counts down; frames never split.
    const Samples input{0, 0, 100, -100, 200, -200, 300, -300, 400, -400};
    // At 0.5 the five frames become nine, not ten: positions run 0, 0.5 and so on up to 4, where
    // the last frame has no neighbour to blend with. At 3.0 only frames 0 and 3 fit.
    const struct {
        double rate;
        Samples expected;
    } cases[] = {
        {1.0, input},
        {2.0, {0, 0, 200, -200, 400, -400}},
        {0.5, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250, -250, 300, -300, 350, -350, 400, -400}},
        {3.0, {0, 0, 300, -300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render::PcmResampler::Resample(input, 2, c.rate), c.expected) << "rate " << c.rate;
}

TEST(PcmResampler, NothingToPlayOrNoRateGivesNothing)
{
    EXPECT_TRUE(Render::PcmResampler::Resample(Samples{}, 2, 1.5).empty());
    EXPECT_TRUE(Render::PcmResampler::Resample(Samples{1, 2}, 2, 0.0).empty());
    EXPECT_TRUE(Render::PcmResampler::Resample(Samples{1, 2}, 2, -1.0).empty());
    EXPECT_EQ(Render::PcmResampler::Resample(Samples{7}, 1, 0.25), (Samples{7}));
}

}  // namespace
}  // namespace AudioTests
