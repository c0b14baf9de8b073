#pragma once

#include "Render/SdlPtr.h"

#include <string>

namespace Render {

// Scalable art (an SVG file) as a texture rasterised for a pixel size: read back from the raster
// cache when it was made before, else rasterised and kept there.
class ScalableArt {
public:
    struct Upload {
        SdlPtr<SDL_Texture> texture;  // null (logged) when the file cannot be read or rasterised
        bool opaque = false;          // every texel has full alpha
    };

    static Upload Make(SDL_Renderer* renderer, const std::string& path, int width, int height);

private:
    static bool AllOpaque(const SDL_Surface& argb);
};

}  // namespace Render
