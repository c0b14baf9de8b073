#pragma once

namespace Engine {

// The UI's place in the frame: before Update, screen canvases follow the screen and the current
// event system routes pointer input; at the end of the frame the layout is rebuilt. Installed
// once, by the first UI component that is enabled.
class UISystem {
public:
    static void Install();
    static void UpdateCanvases();
    static void ProcessEvents();
};

}  // namespace Engine
