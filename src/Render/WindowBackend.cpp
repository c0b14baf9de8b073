#include "Render/WindowBackend.h"

#include "Render/DrawListRenderer.h"
#include "Render/FontLibrary.h"
#include "Render/ImageDecoder.h"
#include "Render/SdlEventTranslator.h"
#include "Render/SdlLibraries.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace Render {
namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr Uint32 idleMilliseconds = 50;

// Without a display SDL falls back to drivers that show nothing: empty when the one in use is real.
std::string NoDisplayDriver()
{
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver == "offscreen" || driver == "dummy")
        return "SDL found no display, only its '" + driver + "' video driver";
    return {};
}

}  // namespace

bool WindowBackend::DisplayAvailable(std::string& reason)
{
#if defined(__linux__) && !defined(__ANDROID__)
    // Asking SDL would make its Wayland probe print to the terminal.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(subsystems) != 0) {
        reason = SDL_GetError();
        return false;
    }
    reason = NoDisplayDriver();
    SDL_QuitSubSystem(subsystems);
    return reason.empty();
}

WindowBackend::WindowBackend(int width, int height, const std::string& title)
{
    SdlLibraries::EnsureInitialised();
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    // Android's Back key reaches the game as a key (it closes panels and pauses) instead of
    // finishing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(subsystems) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    if (const std::string reason = NoDisplayDriver(); !reason.empty()) {
        SDL_QuitSubSystem(subsystems);
        throw NoDisplay(reason);
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer_)
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        const std::string error = SDL_GetError();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(subsystems);
        throw std::runtime_error("cannot open the window: " + error);
    }
    const std::shared_ptr<FontLibrary>& fonts = FontLibrary::Shared();
    FontLibrary::Install(fonts);
    ImageDecoder::Install();
    events_ = std::make_unique<SdlEventTranslator>(window_.get(), renderer_.get());
    drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), fonts);
}

void WindowBackend::SetSafeAreaInsets(float top, float bottom) { events_->SetWindowInsets(top, bottom); }

WindowBackend::~WindowBackend()
{
    drawer_.reset();
    events_.reset();
    renderer_.reset();
    window_.reset();
    FontLibrary::Uninstall();
    SDL_QuitSubSystem(subsystems);
}

void WindowBackend::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events_->Handle(event);
}

void WindowBackend::RenderFrame()
{
    // A hidden window presents without waiting for vertical sync; idle instead of spinning.
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        SDL_Delay(idleMilliseconds);
        return;
    }
    events_->SyncTextInput();
    drawList_.Build();
    drawer_->Draw(drawList_);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace Render
