#pragma once

#include "Render/SdlPtr.h"

#include <cstdint>

namespace Render {

// Puts straight-alpha RGBA pixels (rows from the top) into blending SDL textures. Textures are
// kept as ARGB8888, the layout SDL's software blitters are fastest with.
class TextureUpload {
public:
    // Null (with the reason logged) when SDL cannot make the texture.
    static SdlPtr<SDL_Texture> Create(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba);
    // False (logged) when the pixels could not be converted or uploaded.
    static bool Update(SDL_Texture* texture, int width, int height, const uint8_t* rgba);
};

}  // namespace Render
