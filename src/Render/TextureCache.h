#pragma once

#include "Render/RasterSize.h"
#include "Render/SdlPtr.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {
class Texture2D;
}

namespace Render {

// Uploads of Texture2D pixels, by texture id: uploaded again when the texture's version changes,
// dropped once not drawn for a while (ids are never reused, so a destroyed texture's entry ages out).
// Scalable art is uploaded from a raster made for the size it is drawn (RasterSize), not from its
// pixels; art that does not rasterise falls back to its pixels.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    struct Upload {
        SDL_Texture* texture = nullptr;  // null when the texture is empty or the upload failed
        bool opaque = false;             // every texel has full alpha
    };

    // `drawnWidth` × `drawnHeight`: the whole texture's size in screen pixels as it is drawn.
    Upload Get(const Engine::Texture2D& texture, float drawnWidth, float drawnHeight);
    void EndFrame();

private:
    static constexpr int framesKeptUnused = 300;

    struct Entry {
        SdlPtr<SDL_Texture> texture;
        uint64_t version = 0;
        bool opaque = false;
        int lastUsedFrame = 0;
        RasterSize::Size uploaded;  // of the pixels, or the size the raster was asked at
        bool raster = false;
        bool rasterFailed = false;
    };

    bool Refresh(const Engine::Texture2D& texture, Entry& entry);
    bool RefreshRaster(const Engine::Texture2D& texture, float drawnWidth, float drawnHeight, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    int frame_ = 0;
};

}  // namespace Render
