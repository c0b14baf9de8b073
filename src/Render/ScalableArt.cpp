/*
 * Reads the SVG text, asks the raster cache for a texture and, on a miss, rasterises, uploads and
 * stores the result. The file is read even when the cache can serve, because its text is part of
 * the cache's key. A failed step returns an empty Upload, and a raster is stored only after its
 * texture was made.
 */
#include "Render/ScalableArt.h"

#include "Render/ImageDecoder.h"
#include "Render/RasterCache.h"
#include "Render/TextureUpload.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Render {

bool ScalableArt::AllOpaque(const SDL_Surface& argb)
{
    for (int row = 0; row < argb.h; ++row) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb.pixels) +
                                                               static_cast<ptrdiff_t>(row) * argb.pitch);
        // Alpha is the top byte of an ARGB8888 pixel: 0xFF80C0E0 shifted by 24 leaves 0xFF.
        // Padding after the row's width is not looked at.
        if (!std::all_of(pixels, pixels + argb.w, [](uint32_t pixel) { return pixel >> 24 == 0xFFu; }))
            return false;
    }
    return true;
}

ScalableArt::Upload ScalableArt::Make(SDL_Renderer* renderer, const std::string& path, int width, int height)
{
    std::string svg;
    if (!ImageDecoder::ReadFile(path, svg))
        return {};
    Upload upload;
    upload.texture = RasterCache::Load(renderer, svg, width, height, upload.opaque);
    if (upload.texture)
        return upload;
    const SdlPtr<SDL_Surface> raster = ImageDecoder::Rasterise(svg, path, width, height);
    if (!raster)
        return {};
    // Surface and texture can have different pitches, so only the used bytes are copied, row by
    // row.
    const size_t rowBytes = static_cast<size_t>(raster->w) * 4;
    upload.texture = TextureUpload::CreateFilled(renderer, raster->w, raster->h, [&](uint8_t* rows, int pitch) {
        for (int row = 0; row < raster->h; ++row)
            std::memcpy(rows + static_cast<ptrdiff_t>(row) * pitch,
                        static_cast<const uint8_t*>(raster->pixels) + static_cast<ptrdiff_t>(row) * raster->pitch, rowBytes);
        return true;
    });
    if (!upload.texture)
        return {};
    // Stored with the raster, so a later cache hit needs no scan of the pixels.
    upload.opaque = AllOpaque(*raster);
    RasterCache::Store(svg, width, height, *raster, upload.opaque);
    return upload;
}

}  // namespace Render
