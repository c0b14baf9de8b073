/*
 * Get finds or makes the entry for a texture id, brings its upload up to date and hands out a
 * pointer the cache still owns. Scalable art goes through RefreshRaster, which falls back to
 * Refresh, the path for plain pixels. Both record the version and size they uploaded, and the next
 * Get compares against these to skip work.
 */
#include "Render/TextureCache.h"

#include "Engine/UI/Texture2D.h"
#include "Render/ScalableArt.h"
#include "Render/TextureUpload.h"

#include <SDL.h>

#include <algorithm>

namespace Render {

TextureCache::Upload TextureCache::Get(const Engine::Texture2D& texture, float drawnWidth, float drawnHeight)
{
    if (texture.width() <= 0 || texture.height() <= 0)
        return {};
    Entry& entry = entries_[texture.id()];
    if (!texture.scalableSource().empty() && !entry.rasterFailed) {
        if (!RefreshRaster(texture, drawnWidth, drawnHeight, entry))
            return {};
    } else if ((!entry.texture || entry.raster || entry.version != texture.version()) && !Refresh(texture, entry)) {
        return {};
    }
    entry.lastUsedFrame = frame_;
    // Set on each call, because a refresh may have replaced the texture and the filter mode is not
    // part of the version check.
    SDL_SetTextureScaleMode(entry.texture.get(), texture.filterMode() == Engine::FilterMode::Point
                                                     ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return {entry.texture.get(), entry.opaque};
}

bool TextureCache::Refresh(const Engine::Texture2D& texture, Entry& entry)
{
    const int width = texture.width();
    const int height = texture.height();
    // Texture2D rows run from the bottom, SDL's from the top.
    constexpr auto rows = TextureUpload::Rows::FromBottom;
    const uint8_t* pixels = texture.pixels().data();
    // A raster's size need not match the pixels, so its texture is replaced and not updated in
    // place.
    if (entry.texture && !entry.raster) {
        if (!TextureUpload::Update(entry.texture.get(), width, height, pixels, rows, &entry.opaque))
            return false;  // the old version stays recorded, so the next frame tries again
    } else {
        entry.texture = TextureUpload::Create(renderer_, width, height, pixels, rows, &entry.opaque);
    }
    entry.version = texture.version();
    entry.uploaded = {width, height};
    entry.raster = false;
    return entry.texture != nullptr;
}

bool TextureCache::RefreshRaster(const Engine::Texture2D& texture, float drawnWidth, float drawnHeight, Entry& entry)
{
    // An entry without a raster passes an empty size, so a pixel upload's size is not mistaken for
    // that of an earlier raster.
    const RasterSize::Size current = entry.raster ? entry.uploaded : RasterSize::Size{};
    const RasterSize::Size size = RasterSize::For({texture.width(), texture.height()}, drawnWidth, drawnHeight, current);
    if (entry.texture && entry.raster && size == current && entry.version == texture.version())
        return true;
    ScalableArt::Upload upload = ScalableArt::Make(renderer_, texture.scalableSource(), size.width, size.height);
    if (!upload.texture) {
        entry.rasterFailed = true;  // drawn from its pixels from now on, without asking again
        return Refresh(texture, entry);
    }
    // The old texture is released only here, once its replacement exists.
    entry.texture = std::move(upload.texture);
    entry.opaque = upload.opaque;
    entry.version = texture.version();
    entry.uploaded = size;
    entry.raster = true;
    return true;
}

void TextureCache::EndFrame()
{
    ++frame_;
    // A texture last drawn in frame 10 is dropped when the count reaches 311.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > framesKeptUnused; });
}

}  // namespace Render
