#pragma once

#include "Render/SdlPtr.h"

#include <cstdint>
#include <functional>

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

    // Writes ARGB8888 rows from the top into the texture's memory, each `pitch` bytes apart.
    using Filler = std::function<bool(uint8_t* rows, int pitch)>;
    // A texture that `fill` writes straight into; null when SDL cannot make it (logged) or `fill`
    // fails.
    static SdlPtr<SDL_Texture> CreateFilled(SDL_Renderer* renderer, int width, int height, const Filler& fill);

private:
    static SdlPtr<SDL_Texture> CreateBlank(SDL_Renderer* renderer, int width, int height);
    static bool Fill(SDL_Texture* texture, const Filler& fill);
};

}  // namespace Render
