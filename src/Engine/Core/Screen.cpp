#include "Engine/Core/Screen.h"

#include "Engine/Core/Redraw.h"

#include <algorithm>

namespace Engine {

Screen::State& Screen::state()
{
    static State s;
    return s;
}

void Screen::SetSize(int width, int height)
{
    if (width != state().width || height != state().height)
        Redraw::Request();
    state().width = width;
    state().height = height;
    UpdateSafeArea();
}

void Screen::SetSafeAreaInsets(float top, float bottom)
{
    state().topInset = std::max(top, 0.0f);
    state().bottomInset = std::max(bottom, 0.0f);
    UpdateSafeArea();
}

// Insets taller than the screen leave an empty safe area at the bottom inset's edge.
void Screen::UpdateSafeArea()
{
    State& s = state();
    const auto height = static_cast<float>(s.height);
    const float bottom = std::min(s.bottomInset, height);
    const float top = std::min(s.topInset, height - bottom);
    const Rect area(0, bottom, static_cast<float>(s.width), height - top - bottom);
    // A change asks for a frame: layouts follow the screen.
    if (!(area == s.safeArea))
        Redraw::Request();
    s.safeArea = area;
}

}  // namespace Engine
