/*
 * Draws the engine's draw list into a memory surface through a software renderer, then lets
 * callers save or sample the result. The constructor makes the surface, the renderer and the
 * drawer in that order, since each is built on the one before. SavePng and Pixel read the same
 * surface that RenderFrame draws to, so they show what the last frame left there.
 */
#include "Render/OffscreenBackend.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Render/DrawListRenderer.h"
#include "Render/FontLibrary.h"
#include "Render/ImageDecoder.h"
#include "Render/ImageModule.h"
#include "Render/SdlLibraries.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace Render {

OffscreenBackend::OffscreenBackend(int width, int height)
{
    SdlLibraries::EnsureInitialised();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                                 " offscreen surface: " + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_)
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    const std::shared_ptr<FontLibrary>& fonts = FontLibrary::Shared();
    FontLibrary::Install(fonts);
    ImageDecoder::Install();
    drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), fonts);
    Engine::Screen::SetSize(width, height);
}

OffscreenBackend::~OffscreenBackend()
{
    // The drawer was built with the shared fonts and the renderer, so it goes before the fonts are
    // uninstalled and before the members below it are destroyed.
    drawer_.reset();
    FontLibrary::Uninstall();
}

void OffscreenBackend::RenderFrame()
{
    drawList_.Build();
    drawer_->Draw(drawList_);
    // SDL queues draw commands; until they are flushed the surface may lack part of the frame.
    SDL_RenderFlush(renderer_.get());
}

bool OffscreenBackend::SavePng(const std::string& path) const
{
    ImageCodec* codec = ImageModule::Codec();
    if (!codec)
        return false;
    if (!codec->SavePng(surface_.get(), path)) {
        Engine::Log::Error("Cannot write '" + path + "': " + codec->LastError());
        return false;
    }
    return true;
}

Engine::Color OffscreenBackend::Pixel(int x, int y) const
{
    // A position outside the surface reads the nearest edge pixel.
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    // Surface rows run from the top: with a height of 100, y = 0 reads row 99. The pitch is in
    // bytes, so the row is found before the cast to 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) +
                      static_cast<ptrdiff_t>(surface_->h - 1 - y) * surface_->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace Render
