#pragma once

#include <cstdint>
#include <vector>

namespace Render {

// One rasterised glyph, placed relative to the pen on the baseline.
struct GlyphRaster {
    int width = 0;
    int height = 0;
    int left = 0;  // pen to the raster's left column, pixels to the right
    int top = 0;   // baseline up to the raster's top row
    bool color = false;
    std::vector<uint8_t> pixels;  // rows from the top: coverage (one byte) or, when color, straight RGBA

    bool empty() const { return width == 0 || height == 0; }
};

}  // namespace Render
