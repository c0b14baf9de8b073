#pragma once

#include "Engine/UI/FontMetrics.h"
#include "Render/SpanImage.h"

#include <string_view>

namespace Render {

class FontFamily;

// Draws a span's glyphs one after another with the family's advances, as layout measured them.
class TextRasterizer {
public:
    static SpanImage Rasterise(const FontFamily& family, Engine::FontStyle style, int pixelSize, std::string_view utf8);
};

}  // namespace Render
