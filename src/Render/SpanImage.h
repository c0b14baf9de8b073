#pragma once

#include <cstdint>
#include <vector>

namespace Render {

// One text span drawn into pixels: a coverage layer for the glyphs the span's colour tints and,
// when it holds colour glyphs, a straight-alpha RGBA layer of them. Rows run from the top. The
// span's line box (its advances wide, ascent plus descent high) has its lower-left corner at
// (boxLeft, boxBottom); ink outside the box is kept.
struct SpanImage {
    int width = 0;
    int height = 0;
    float boxLeft = 0.0f;
    float boxBottom = 0.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    std::vector<uint8_t> coverage;
    std::vector<uint8_t> colorRgba;  // empty when the span has no colour glyphs

    bool empty() const { return width == 0 || height == 0 || boxWidth <= 0.0f; }
};

}  // namespace Render
