#pragma once

#include "App/AppOptions.h"

namespace App {

// Plays in a window until the player quits: the window's events, a frame, the picture. On the
// desktop Run loops until then; in the browser each animation frame runs one turn and Run returns
// at once, leaving the game running in the page.
class WindowLoop {
public:
    static constexpr const char* windowTitle = "Word Connect";
    // A longer gap (a debugger, a dragged window, a hidden tab) advances the game by this much only.
    static constexpr double longestFrameSeconds = 0.25;

    WindowLoop() = delete;

    // The exit status; throws what the window or the game throws.
    static int Run(const AppOptions& options);
};

}  // namespace App
