#include "Engine/Core/Screen.h"

namespace Engine {

Screen::State& Screen::state()
{
    static State s;
    return s;
}

void Screen::SetSize(int width, int height)
{
    state().width = width;
    state().height = height;
    state().safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace Engine
