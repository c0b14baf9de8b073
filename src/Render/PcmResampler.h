#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Render {

// Plays 16-bit interleaved samples at another rate, as a tape played faster or slower: a rate of 2
// is an octave up and half as long. Linear interpolation between neighbouring frames.
class PcmResampler {
public:
    static std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, double rate);
};

}  // namespace Render
