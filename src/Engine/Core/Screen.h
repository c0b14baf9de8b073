#pragma once

#include "Engine/Core/Rect.h"

namespace Engine {

// The screen in pixels and its safe area (y up from the bottom), set by the host.
class Screen {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static Rect safeArea() { return state().safeArea; }
    static void SetSize(int width, int height);
    // A change asks for a frame: layouts follow the screen.
    static void SetSafeArea(Rect area);

private:
    struct State {
        int width = 720;
        int height = 1280;
        Rect safeArea{0, 0, 720, 1280};
    };
    static State& state();
};

}  // namespace Engine
