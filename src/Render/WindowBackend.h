#pragma once

#include "Engine/UI/DrawList.h"
#include "Render/Backend.h"
#include "Render/SdlPtr.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Render {

class DrawListRenderer;
class SdlEventTranslator;

// A resizable window drawn with SDL's accelerated renderer (software when there is none); the
// safe area is the window less the insets set for it.
class WindowBackend final : public Backend {
public:
    static constexpr int defaultWidth = 450;
    static constexpr int defaultHeight = 800;

    // SDL ended up on a video driver that shows nothing; what() says which.
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Whether a display can be opened; `reason` says why not.
    static bool DisplayAvailable(std::string& reason);

    // Throws NoDisplay when SDL starts on a driver without a display (it may fall back to one even
    // after DisplayAvailable said yes), std::runtime_error when the window or its renderer cannot
    // be made.
    WindowBackend(int width, int height, const std::string& title);
    ~WindowBackend() override;

    // Top and bottom insets in window pixels (a phone's status and gesture bars, for testing).
    void SetSafeAreaInsets(float top, float bottom);

    void PollEvents() override;
    void RenderFrame() override;

private:
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    std::unique_ptr<SdlEventTranslator> events_;
    std::unique_ptr<DrawListRenderer> drawer_;
    Engine::DrawList drawList_;
};

}  // namespace Render
