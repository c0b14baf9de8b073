#pragma once

#include "Engine/UI/FontMetrics.h"
#include "Render/SdlPtr.h"
#include "Render/SpanImage.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Render {

class FontLibrary;

// A span drawn into textures: coverage (white, tinted by the span's colour when drawn) and colour
// glyphs, with the span image's line-box geometry (pixels are not kept).
struct SpanTexture {
    SdlPtr<SDL_Texture> coverage;
    SdlPtr<SDL_Texture> color;  // null without colour glyphs
    SpanImage geometry;
    int lastUsedFrame = 0;
};

// Span textures by font, style, raster size and text. Sizes are rounded (to whole pixels, to
// steps of four above 64) so that a label being scaled reuses its textures; the quad mapping
// absorbs the difference.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);
    ~TextCache();

    // Null for a span that draws nothing.
    const SpanTexture* Get(const std::string& fontName, Engine::FontStyle style, float pixelSize, const std::string& text);
    void EndFrame();

    static int RasterSize(float pixelSize);

private:
    static constexpr int framesKeptUnused = 120;

    SpanTexture Make(const std::string& fontName, Engine::FontStyle style, int size, const std::string& text);
    SdlPtr<SDL_Texture> Upload(const SpanImage& image, const std::vector<uint8_t>& rgba);
    SdlPtr<SDL_Texture> UploadCoverage(const SpanImage& image);

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unordered_map<std::string, SpanTexture> entries_;
    int frame_ = 0;
};

}  // namespace Render
