#pragma once

#include "Engine/Core/Rect.h"

namespace Engine {

// The screen in pixels and its safe area (y up from the bottom), set by the host. The safe area is
// the screen less the top and bottom insets (status bar, camera cut-out, gesture bar), which stay
// as set when the screen changes size.
class Screen {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static Rect safeArea() { return state().safeArea; }
    static float topInset() { return state().topInset; }
    static float bottomInset() { return state().bottomInset; }
    static void SetSize(int width, int height);
    static void SetSafeAreaInsets(float top, float bottom);

private:
    struct State {
        int width = 720;
        int height = 1280;
        float topInset = 0.0f;
        float bottomInset = 0.0f;
        Rect safeArea{0, 0, 720, 1280};
    };
    static State& state();
    static void UpdateSafeArea();
};

}  // namespace Engine
