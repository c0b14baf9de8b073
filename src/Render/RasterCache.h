#pragma once

#include "Render/SdlPtr.h"

#include <filesystem>
#include <string_view>

namespace Render {

// Rasterised scalable art kept between runs, so that a start shows its art without rasterising it
// again: one file per source content and asked pixel size in a folder (the game's data folder).
// A file holds the raster as a texture takes it (ARGB8888 rows from the top) and is read straight
// into the texture. Files that do not check out are ignored and written anew; each source keeps
// its latest few sizes; without a folder nothing is kept.
class RasterCache {
public:
    static constexpr int sizesKept = 4;

    static void SetFolder(std::filesystem::path folder);

    // The raster kept for this source asked at width × height, as a new texture; null when none
    // checks out. `opaque` learns whether every texel has full alpha.
    static SdlPtr<SDL_Texture> Load(SDL_Renderer* renderer, std::string_view source, int width, int height, bool& opaque);
    static void Store(std::string_view source, int width, int height, const SDL_Surface& argb, bool opaque);

private:
    struct Header;
    static std::filesystem::path FileFor(std::string_view source, int width, int height);
    static void DropOlderSizes(std::string_view source, const std::filesystem::path& kept);
};

}  // namespace Render
