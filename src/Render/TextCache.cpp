/*
 * Get looks a span up by a key made of all that affects its pixels, and on a miss Make rasterises
 * it and uploads one or two textures. EndFrame moves the frame count on and drops spans left
 * unused. A pointer from Get stays valid while other spans are added, since the map does not move
 * its elements, but EndFrame may erase what it points to.
 */
#include "Render/TextCache.h"

#include "Render/FontLibrary.h"
#include "Render/TextRasterizer.h"
#include "Render/TextureUpload.h"

#include <SDL.h>

#include <cmath>

namespace Render {

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), fonts_(std::move(fonts))
{
}

TextCache::~TextCache() = default;

int TextCache::RasterSize(float pixelSize)
{
    if (pixelSize <= 64.0f)
        return static_cast<int>(std::lround(pixelSize));
    // For example, 70 gives lround(17.5) × 4 = 72, and 97 gives 96.
    return static_cast<int>(std::lround(pixelSize / 4.0f)) * 4;
}

const SpanTexture* TextCache::Get(const std::string& fontName, Engine::FontStyle style, float pixelSize,
                                  const std::string& text)
{
    const int size = RasterSize(pixelSize);
    if (size < 1 || text.empty())
        return nullptr;
    std::string key = fontName;
    // The zero bytes keep neighbouring fields apart: without them, size 1 with text "23" and size
    // 12 with text "3" would share a key.
    key.append(1, '\0').append(std::to_string(static_cast<int>(style))).append(1, '\0');
    key.append(std::to_string(size)).append(1, '\0').append(text);
    auto found = entries_.find(key);
    // A span that comes out empty is stored as well, with null coverage, so asking again does not
    // rasterise it again.
    if (found == entries_.end())
        found = entries_.emplace(std::move(key), Make(fontName, style, size, text)).first;
    found->second.lastUsedFrame = frame_;
    return found->second.coverage ? &found->second : nullptr;
}

SpanTexture TextCache::Make(const std::string& fontName, Engine::FontStyle style, int size, const std::string& text)
{
    SpanTexture span;
    SpanImage image = TextRasterizer::Rasterise(*fonts_->Find(fontName), style, size, text);
    if (image.empty())
        return span;
    span.coverage = UploadCoverage(image);
    if (!image.colorRgba.empty())
        span.color = Upload(image, image.colorRgba);
    image.coverage.clear();
    image.colorRgba.clear();
    span.geometry = std::move(image);
    return span;
}

SdlPtr<SDL_Texture> TextCache::Upload(const SpanImage& image, const std::vector<uint8_t>& rgba)
{
    SdlPtr<SDL_Texture> texture = TextureUpload::Create(renderer_, image.width, image.height, rgba.data(), TextureUpload::Rows::FromTop);
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// White texels whose alpha is the coverage, written straight into the texture.
SdlPtr<SDL_Texture> TextCache::UploadCoverage(const SpanImage& image)
{
    const auto width = static_cast<size_t>(image.width);
    SdlPtr<SDL_Texture> texture = TextureUpload::CreateFilled(renderer_, image.width, image.height, [&](uint8_t* rows, int pitch) {
        for (int y = 0; y < image.height; ++y) {
            // A texture row can be longer than its texels, so rows are stepped by pitch and not by
            // width.
            auto* texels = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * pitch);
            const uint8_t* coverage = image.coverage.data() + static_cast<size_t>(y) * width;
            // Alpha sits in the top byte: a coverage of 128 becomes 0x80FFFFFF.
            for (size_t x = 0; x < width; ++x)
                texels[x] = static_cast<uint32_t>(coverage[x]) << 24 | 0x00FFFFFFu;
        }
        return true;
    });
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextCache::EndFrame()
{
    ++frame_;
    // A span last used in frame 10 goes when the count reaches 131.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > framesKeptUnused; });
}

}  // namespace Render
