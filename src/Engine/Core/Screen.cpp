#include "Engine/Core/Screen.h"

#include "Engine/Core/Redraw.h"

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
    SetSafeArea(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

void Screen::SetSafeArea(Rect area)
{
    if (!(area == state().safeArea))
        Redraw::Request();
    state().safeArea = area;
}

}  // namespace Engine
