#pragma once

#include "Engine/UI/DrawList.h"
#include "Render/Backend.h"
#include "Render/SdlPtr.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace Render {

class DrawListRenderer;
class SdlEventTranslator;

// A resizable window drawn with SDL's accelerated renderer (software when there is none); the
// safe area is the window less the insets set for it. It presents a frame only when its picture
// changed, and between frames it sleeps until an event or the engine's next deadline, never
// showing frames faster than the display refreshes (vertical sync may not be granted).
class WindowBackend final : public Backend {
public:
    static constexpr int defaultWidth = 450;
    static constexpr int defaultHeight = 800;

    // SDL ended up on a video driver that shows nothing; what() says which.
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Whether a display can be opened; `reason` says why not. When it can, SDL video stays
    // initialised for the window.
    static bool DisplayAvailable(std::string& reason);
    // A message the player must read before the program stops; waits until it is closed.
    static void ShowMessage(const std::string& title, const std::string& message);

    // Throws NoDisplay when SDL starts on a driver without a display (it may fall back to one even
    // after DisplayAvailable said yes), std::runtime_error when the window or its renderer cannot
    // be made.
    WindowBackend(int width, int height, const std::string& title);
    ~WindowBackend() override;

    // Top and bottom insets in window pixels (a phone's status and gesture bars, for testing).
    void SetSafeAreaInsets(float top, float bottom);

    void PollEvents() override;
    // Waits until an event arrives or `dueTime` (engine real time; Redraw::never for no deadline),
    // but at least until one display refresh after the last frame began; then hands every pending
    // event to the engine. The next frame begins when it returns.
    void WaitForEvents(double dueTime);
    // Draws and presents the UI when it differs from the picture on screen (or the window lost it).
    void RenderFrame() override;

private:
    void Handle(const SDL_Event& event);
    bool Hidden() const;
    double FramePeriod() const;

    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    std::unique_ptr<SdlEventTranslator> events_;
    std::unique_ptr<DrawListRenderer> drawer_;
    Engine::DrawList drawList_;
    Engine::DrawList presented_;
    bool presentNeeded_ = true;
    double frameStartedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace Render
