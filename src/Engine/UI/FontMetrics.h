#pragma once

#include <cstdint>

namespace Engine {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// What text layout needs to know of a font: horizontal advances and vertical metrics, in pixels
// at a given pixel size. The render backend implements it over its font files (values linear in
// the size are fine); BuiltinFontMetrics stands in when no backend is installed. Layout sums the
// advances of a span's code points, so a renderer that draws a span's glyphs one after another
// with the same advances lands exactly where layout put them.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Advance of one code point (0 for combining marks, variation selectors and joiners).
    virtual float Advance(char32_t codepoint, float pixelSize, FontStyle style) const = 0;
    // Distance from the baseline up to the top of the line box.
    virtual float Ascent(float pixelSize) const = 0;
    // Distance from the baseline down to the bottom of the line box (positive).
    virtual float Descent(float pixelSize) const = 0;
    // Baseline-to-baseline distance of consecutive lines (at least Ascent + Descent).
    virtual float LineHeight(float pixelSize) const = 0;
};

}  // namespace Engine
