#include "Render/WindowBackend.h"

#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Render/DrawListRenderer.h"
#include "Render/FontLibrary.h"
#include "Render/ImageDecoder.h"
#include "Render/SdlEventTranslator.h"
#include "Render/SdlLibraries.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Render {
namespace {

constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// A hidden window shows nothing; it steps its animations at this pace only.
constexpr double hiddenFramePeriod = 0.05;
constexpr double defaultRefreshRate = 60.0;
// Longest single wait; the loop waits again when the deadline is further.
constexpr double longestWaitSeconds = 3600.0;

std::atomic<Uint32> wakeEventType{0};

// Any thread: ends the main thread's wait for events.
void WakeUp()
{
    SDL_Event event{};
    event.type = wakeEventType.load();
    SDL_PushEvent(&event);
}

bool LosesPicture(const SDL_Event& event)
{
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
        return true;
    if (event.type != SDL_WINDOWEVENT)
        return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
    default: return false;
    }
}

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
    if (!reason.empty()) {
        SDL_QuitSubSystem(subsystems);
        return false;
    }
    // Left open for the window, which would otherwise connect to the display a second time.
    return true;
}

void WindowBackend::ShowMessage(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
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
    if (wakeEventType == 0)
        wakeEventType = SDL_RegisterEvents(1);
    Engine::Redraw::SetWaker(&WakeUp);
}

void WindowBackend::SetSafeAreaInsets(float top, float bottom) { events_->SetWindowInsets(top, bottom); }

WindowBackend::~WindowBackend()
{
    Engine::Redraw::SetWaker(nullptr);
    drawer_.reset();
    events_.reset();
    renderer_.reset();
    window_.reset();
    FontLibrary::Uninstall();
    SDL_QuitSubSystem(subsystems);
}

void WindowBackend::Handle(const SDL_Event& event)
{
    if (LosesPicture(event))
        presentNeeded_ = true;
    events_->Handle(event);
}

void WindowBackend::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void WindowBackend::WaitForEvents(double dueTime)
{
    const double earliest = frameStartedAt_ + FramePeriod();
    double wakeAt = std::max(dueTime, earliest);
    SDL_Event event;
    for (double now = Engine::Time::realtimeSinceStartup(); now < wakeAt; now = Engine::Time::realtimeSinceStartup()) {
        const double seconds = std::min(wakeAt - now, longestWaitSeconds);
        const int milliseconds = std::isinf(wakeAt) ? -1 : static_cast<int>(seconds * 1000.0);
        if (milliseconds == 0)
            break;  // less than a millisecond: not worth a sleep
        if (SDL_WaitEventTimeout(&event, milliseconds)) {
            Handle(event);
            wakeAt = earliest;  // input is answered at the next refresh
        }
    }
    PollEvents();
    frameStartedAt_ = Engine::Time::realtimeSinceStartup();
}

void WindowBackend::RenderFrame()
{
    events_->SyncTextInput();
    if (Hidden())
        return;
    drawList_.Build();
    if (!presentNeeded_ && drawList_.SamePicture(presented_))
        return;
    drawer_->Draw(drawList_);
    SDL_RenderPresent(renderer_.get());
    std::swap(drawList_, presented_);
    presentNeeded_ = false;
    // A change can take another frame to settle: components that follow others read them a frame late.
    Engine::Redraw::Request();
}

bool WindowBackend::Hidden() const
{
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

double WindowBackend::FramePeriod() const
{
    if (Hidden())
        return hiddenFramePeriod;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return 1.0 / (known ? mode.refresh_rate : defaultRefreshRate);
}

}  // namespace Render
