/*
 * Reduces the drawn size to one scale, keeps the current raster if that scale is near enough, and
 * otherwise picks a new size.
 */
#include "Render/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace Render {

RasterSize::Size RasterSize::AtScale(Size natural, float scale)
{
    // Caps the longer side and keeps the aspect: 8192 x 2048 at scale 1 becomes 4096 x 1024.
    const float largest = static_cast<float>(maxSide) / static_cast<float>(std::max(natural.width, natural.height));
    scale = std::min(scale, largest);
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(natural.width) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(natural.height) * scale)))};
}

RasterSize::Size RasterSize::For(Size natural, float drawnWidth, float drawnHeight, Size current)
{
    if (natural.width <= 0 || natural.height <= 0)
        return {};
    // The geometric mean of both stretches keeps the pixel count: 100 x 100 drawn at 400 x 100
    // gives sqrt(4 * 1) = 2, so 200 x 200.
    float scale = std::sqrt(drawnWidth / static_cast<float>(natural.width) * drawnHeight / static_cast<float>(natural.height));
    if (!(scale > 0.0f) || !std::isfinite(scale))
        scale = 1.0f;  // nothing to go by: its own size
    if (current.width <= 0 || current.height <= 0)
        return AtScale(natural, scale);
    const float held = static_cast<float>(current.width) / static_cast<float>(natural.width);
    if (scale <= held * growthKept && scale >= held / 2.0f)
        return current;
    // Rounds up to a half power of two: 1.2 has log2 0.26, doubled 0.53, raised to 1, halved 0.5,
    // so the scale is 1.41.
    return AtScale(natural, std::exp2(std::ceil(2.0f * std::log2(scale)) / 2.0f));
}

}  // namespace Render
