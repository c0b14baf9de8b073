#pragma once

namespace Render {

// Where the engine's frames go: a window, an offscreen surface, or nowhere.
class Backend {
public:
    virtual ~Backend() = default;

    // Hands the platform's pending events (input, window, quit) to the engine before a frame.
    virtual void PollEvents() {}
    // Draws the current UI of the loaded scenes.
    virtual void RenderFrame() = 0;
};

}  // namespace Render
