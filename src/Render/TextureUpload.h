#pragma once

#include "Render/SdlPtr.h"

#include <cstdint>

namespace Render {

// Puts straight-alpha RGBA pixels into blending SDL textures. Textures are kept as ARGB8888, the
// layout SDL's software blitters are fastest with; the pixels are converted (and, for rows from
// the bottom, flipped) in one pass straight into the texture.
class TextureUpload {
public:
    enum class Rows { FromTop, FromBottom };

    // Null (with the reason logged) when SDL cannot make the texture.
    static SdlPtr<SDL_Texture> Create(SDL_Renderer* renderer, int width, int height, const uint8_t* rgba, Rows rows,
                                      bool* allOpaque = nullptr);
    // False (logged) when the pixels could not be uploaded. `allOpaque` learns whether every texel
    // has full alpha.
    static bool Update(SDL_Texture* texture, int width, int height, const uint8_t* rgba, Rows rows,
                       bool* allOpaque = nullptr);
};

}  // namespace Render
