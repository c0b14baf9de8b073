/*
 * Steps through the source `rate` frames at a time and blends the two frames around each position,
 * channel by channel.
 */
#include "Render/PcmResampler.h"

#include <cmath>

namespace Render {

std::vector<std::int16_t> PcmResampler::Resample(std::span<const std::int16_t> samples, int channels, double rate)
{
    const size_t width = static_cast<size_t>(channels);
    const size_t frames = samples.size() / width;
    // Written as a negation so that a NaN rate is refused too.
    if (frames == 0 || !(rate > 0.0))
        return {};
    // The last position must not pass the last source frame: 5 frames at rate 2 give floor(4 / 2)
    // + 1 = 3, read at 0, 2 and 4.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / rate)) + 1;
    std::vector<std::int16_t> out(outFrames * width);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * rate;
        const auto before = static_cast<size_t>(position);
        // The last frame has no successor and is blended with itself.
        const size_t after = before + 1 < frames ? before + 1 : before;
        const double weight = position - static_cast<double>(before);
        for (size_t channel = 0; channel < width; ++channel) {
            const double a = samples[before * width + channel];
            const double b = samples[after * width + channel];
            out[frame * width + channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace Render
