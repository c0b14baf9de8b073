#pragma once

#include "App/AppOptions.h"

#include <algorithm>

namespace App {

// Plays in a window until the player quits: the window's events, a frame, the picture. On the
// desktop Run loops until then; in the browser each animation frame runs one turn and Run returns
// at once, leaving the game running in the page.
class WindowLoop {
public:
    static constexpr const char* windowTitle = "Word Connect";
    // A longer gap while animating (a debugger, a dragged window) advances the game by this much only.
    static constexpr double longestFrameSeconds = 0.25;

    WindowLoop() = delete;

    // The exit status; throws what the window or the game throws.
    static int Run(const AppOptions& options);

    // The game time a frame advances. After a wait for an event or a deadline, game time catches up
    // with the time waited (timers and timed waits were due by it); a stall while animating is cut
    // short instead.
    static double FrameTime(double sinceLastFrame, bool waited)
    {
        return waited ? sinceLastFrame : std::min(sinceLastFrame, longestFrameSeconds);
    }
};

}  // namespace App
