/*
 * Decodes image bytes into SDL surfaces and saves surfaces as PNG. A failed start is kept in
 * startError_, which from then on makes both calls fail and is what LastError reports.
 */
#include "Render/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace Render {

SdlImageCodec::SdlImageCodec()
{
    const int wanted = IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        startError_ = std::string("cannot start SDL_image: ") + IMG_GetError();
        return;
    }
    std::atexit(&IMG_Quit);
}

SDL_Surface* SdlImageCodec::Decode(std::string_view bytes, const std::string& type, int width, int height)
{
    if (!startError_.empty())
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source)
        return nullptr;
    // A given size means SVG, drawn at that size. This loader leaves the stream open, so it is
    // closed here; the typed loader below closes it itself, as its 1 asks.
    if (width > 0 && height > 0) {
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
        SDL_RWclose(source);
        return loaded;
    }
    return IMG_LoadTyped_RW(source, 1, type.c_str());
}

bool SdlImageCodec::SavePng(SDL_Surface* surface, const std::string& path)
{
    return startError_.empty() && IMG_SavePNG(surface, path.c_str()) == 0;
}

std::string SdlImageCodec::LastError() const { return startError_.empty() ? std::string(IMG_GetError()) : startError_; }

}  // namespace Render

extern "C" __attribute__((visibility("default"))) Render::ImageCodec* wordconnect_image_codec()
{
    static Render::SdlImageCodec codec;
    return &codec;
}
