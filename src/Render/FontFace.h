#pragma once

#include "Render/GlyphRaster.h"
#include "Render/MappedFile.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Render {

// One font file: metrics linear in the pixel size (measured once at a large size) and glyph rasters
// at any size. A bitmap-only face (colour emoji) has a fixed strike, scaled to the size asked for
// and taken to be 1.2 em tall.
class FontFace {
public:
    // Throws std::runtime_error when the file does not open as a font.
    explicit FontFace(std::string path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    bool isBitmap() const { return bitmap_; }
    bool Provides(char32_t codepoint) const;

    float Advance(char32_t codepoint, float pixelSize) const;
    float Ascent(float pixelSize) const { return ascentEm_ * pixelSize; }
    float Descent(float pixelSize) const { return descentEm_ * pixelSize; }
    float LineHeight(float pixelSize) const { return lineHeightEm_ * pixelSize; }

    // The glyph drawn at a whole pixel size (an empty raster for one without ink); cached.
    const GlyphRaster& Glyph(char32_t codepoint, int pixelSize);

    // Closes every face's fonts before SDL_ttf shuts down: faces held by statics (the default
    // font) may outlive the library's exit handler.
    static void CloseAll();

private:
    void Close();
    TTF_Font* Open(int size) const;
    static std::vector<FontFace*>& LiveFaces();

    GlyphRaster Rasterise(char32_t codepoint, int pixelSize);

    static constexpr size_t maxCachedGlyphs = 8192;

    std::string path_;
    MappedFile file_;  // before the fonts that read it
    TTF_Font* metricsFont_ = nullptr;  // at the reference size
    TTF_Font* rasterFont_ = nullptr;   // resized as rasters need
    int rasterSize_ = 0;
    bool bitmap_ = false;
    float referencePixelsPerEm_ = 1.0f;
    float ascentEm_ = 0.0f;
    float descentEm_ = 0.0f;
    float lineHeightEm_ = 0.0f;
    mutable std::unordered_map<char32_t, float> advanceEm_;
    std::unordered_map<uint64_t, GlyphRaster> glyphs_;
};

}  // namespace Render
