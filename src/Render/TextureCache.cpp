#include "Render/TextureCache.h"

#include "Engine/UI/Texture2D.h"
#include "Render/TextureUpload.h"

#include <SDL.h>

#include <algorithm>

namespace Render {

TextureCache::Upload TextureCache::Get(const Engine::Texture2D& texture)
{
    if (texture.width() <= 0 || texture.height() <= 0)
        return {};
    Entry& entry = entries_[texture.id()];
    if ((!entry.texture || entry.version != texture.version()) && !Refresh(texture, entry))
        return {};
    entry.lastUsedFrame = frame_;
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
    if (entry.texture) {
        if (!TextureUpload::Update(entry.texture.get(), width, height, pixels, rows, &entry.opaque))
            return false;  // the old version stays recorded, so the next frame tries again
    } else {
        entry.texture = TextureUpload::Create(renderer_, width, height, pixels, rows, &entry.opaque);
    }
    entry.version = texture.version();
    return entry.texture != nullptr;
}

void TextureCache::EndFrame()
{
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsedFrame > framesKeptUnused; });
}

}  // namespace Render
