#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/DrawList.h"
#include "Render/Backend.h"
#include "Render/SdlPtr.h"

#include <memory>
#include <string>

namespace Render {

class DrawListRenderer;

// Draws frames with SDL's software renderer into a memory surface; needs no display. The screen
// becomes the surface's size.
class OffscreenBackend final : public Backend {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    OffscreenBackend(int width, int height);
    ~OffscreenBackend() override;

    void RenderFrame() override;

    // Writes the last frame as PNG; false (with the reason logged) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // A pixel of the last frame, y up from the bottom like screen positions.
    Engine::Color Pixel(int x, int y) const;
    const Engine::DrawList& drawList() const { return drawList_; }

private:
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
    Engine::DrawList drawList_;
};

}  // namespace Render
