/*
 * Rasterise works in two passes. The first walks the code points, moves a pen by each advance and
 * records where every visible glyph lands, widening the bounds as it goes. The second allocates
 * layers of exactly that size and composites the recorded glyphs into them. The compositing
 * functions do no bounds checks: they depend on the first pass having counted each glyph they are
 * given.
 */
#include "Render/TextRasterizer.h"

#include "Render/FontFamily.h"

#include <algorithm>
#include <cmath>

#include <unicode/utf8.h>

namespace Render {
namespace {

// Does not own its raster: the reference from FontFace::Glyph has to stay valid while later glyphs
// of the span are fetched.
struct PlacedGlyph {
    const GlyphRaster* raster;
    int x;  // raster's left column, from the pen start
    int y;  // raster's top row, up from the baseline
};

void CompositeCoverage(const GlyphRaster& glyph, int left, int top, SpanImage& image)
{
    for (int row = 0; row < glyph.height; ++row) {
        const uint8_t* in = glyph.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(glyph.width);
        uint8_t* out = image.coverage.data() + static_cast<size_t>(top + row) * static_cast<size_t>(image.width) +
                       static_cast<size_t>(left);
        // Takes the larger value where glyphs overlap, so shared edges neither add up past 255 nor
        // get erased by a neighbour's empty pixels.
        for (int column = 0; column < glyph.width; ++column)
            out[column] = std::max(out[column], in[column]);
    }
}

// Straight-alpha "over".
void CompositeColor(const GlyphRaster& glyph, int left, int top, SpanImage& image)
{
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const uint8_t* in = glyph.pixels.data() + (static_cast<size_t>(row) * static_cast<size_t>(glyph.width) +
                                                       static_cast<size_t>(column)) * 4;
            uint8_t* out = image.colorRgba.data() + (static_cast<size_t>(top + row) * static_cast<size_t>(image.width) +
                                                     static_cast<size_t>(left + column)) * 4;
            const float sourceAlpha = in[3] / 255.0f;
            const float destinationAlpha = out[3] / 255.0f * (1.0f - sourceAlpha);
            const float alpha = sourceAlpha + destinationAlpha;
            // Both pixels are fully transparent; going on would divide by zero.
            if (alpha <= 0.0f)
                continue;
            // Colours are weighted by alpha and divided by the total, as straight alpha needs. A
            // source of 200 at alpha 0.5 over an opaque 100 gives (100 + 50) / 1 = 150.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<uint8_t>(std::lround((in[channel] * sourceAlpha + out[channel] * destinationAlpha) / alpha));
            out[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
}

// Malformed bytes read as U+FFFD.
std::u32string CodePointsOf(std::string_view utf8)
{
    std::u32string codepoints;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT moves i past the bytes it reads, which is why the loop has no step of its own.
        U8_NEXT(utf8.data(), i, length, c);
        codepoints.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return codepoints;
}

}  // namespace

SpanImage TextRasterizer::Rasterise(const FontFamily& family, Engine::FontStyle style, int pixelSize, std::string_view utf8)
{
    const float ascent = family.Ascent(static_cast<float>(pixelSize));
    const float descent = family.Descent(static_cast<float>(pixelSize));
    std::vector<PlacedGlyph> placed;
    float pen = 0.0f;
    // Starting from the pen origin and the font's ascent and descent keeps the line box inside the
    // image even when the glyphs are smaller.
    float left = 0.0f, right = 0.0f, top = ascent, bottom = -descent;
    bool anyColor = false;
    for (const char32_t codepoint : CodePointsOf(utf8)) {
        FontFace* face = family.FaceFor(codepoint, style);
        // A code point that no face can draw takes up no width either.
        if (!face)
            continue;
        const GlyphRaster& raster = face->Glyph(codepoint, pixelSize);
        if (!raster.empty()) {
            // Only the drawn position is rounded; pen keeps its fraction, so errors do not build
            // up. With advances of 7.4, glyphs start at 0, 7 and 15 (from 14.8).
            const PlacedGlyph glyph{&raster, static_cast<int>(std::lround(pen)) + raster.left, raster.top};
            left = std::min(left, static_cast<float>(glyph.x));
            right = std::max(right, static_cast<float>(glyph.x + raster.width));
            top = std::max(top, static_cast<float>(glyph.y));
            bottom = std::min(bottom, static_cast<float>(glyph.y - raster.height));
            anyColor = anyColor || raster.color;
            placed.push_back(glyph);
        }
        pen += face->Advance(codepoint, static_cast<float>(pixelSize));
    }
    // Advances without ink, such as a trailing space, still count.
    right = std::max(right, pen);

    SpanImage image;
    // Bounds are rounded outwards so no ink is cut. A left of −1 and a right of 30.2 give originX
    // 1 and width 1 + 31 = 32; a top of 12.3 and a bottom of −3.5 give baselineRow 13 and height
    // 13 + 4 = 17.
    const int originX = -static_cast<int>(std::floor(left));
    const int baselineRow = static_cast<int>(std::ceil(top));
    image.width = originX + static_cast<int>(std::ceil(right));
    image.height = baselineRow - static_cast<int>(std::floor(bottom));
    image.boxLeft = static_cast<float>(originX);
    image.boxBottom = static_cast<float>(baselineRow) + descent;
    image.boxWidth = pen;
    image.boxHeight = ascent + descent;
    if (image.empty())
        return image;
    image.coverage.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
    if (anyColor)
        image.colorRgba.assign(image.coverage.size() * 4, 0);
    for (const PlacedGlyph& glyph : placed) {
        const int column = originX + glyph.x;
        const int row = baselineRow - glyph.y;
        if (glyph.raster->color)
            CompositeColor(*glyph.raster, column, row, image);
        else
            CompositeCoverage(*glyph.raster, column, row, image);
    }
    return image;
}

}  // namespace Render
