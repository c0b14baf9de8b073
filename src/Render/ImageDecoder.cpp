#include "Render/ImageDecoder.h"

#include "Engine/Core/Log.h"
#include "Render/SdlLibraries.h"
#include "Render/SdlPtr.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace Render {

bool ImageDecoder::Decode(const std::string& path, Engine::Texture2D::DecodedImage& out)
{
    SdlLibraries::EnsureInitialised();
    SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        Engine::Log::Error("Cannot read image '" + path + "': " + IMG_GetError());
        return false;
    }
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return false;
    out.width = rgba->w;
    out.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    out.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    // Texture2D rows run from the bottom.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(source, rowBytes, out.rgba.data() + static_cast<size_t>(rgba->h - 1 - row) * rowBytes);
    }
    return true;
}

void ImageDecoder::Install() { Engine::Texture2D::SetFileDecoder(&ImageDecoder::Decode); }

}  // namespace Render
