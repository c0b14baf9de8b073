#pragma once

#include "Render/ImageCodec.h"

namespace Render {

// The image module's codec: SDL_image, started (PNG) when the module is first opened.
class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();

    SDL_Surface* Decode(std::string_view bytes, const std::string& type, int width, int height) override;
    bool SavePng(SDL_Surface* surface, const std::string& path) override;
    std::string LastError() const override;

private:
    // Empty once SDL_image has started.
    std::string startError_;
};

}  // namespace Render

// The module's entry point (Engine::LoadableModule); the browser build calls it directly.
extern "C" Render::ImageCodec* wordconnect_image_codec();
