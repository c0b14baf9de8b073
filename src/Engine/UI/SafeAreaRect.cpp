/*
 * Writes the safe area as anchor fractions and remembers the values used, so that Update touches
 * the rectangle only after a change.
 */
#include "Engine/UI/SafeAreaRect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {

Vector2 ScreenSize()
{
    // At least 1 on each axis, because Apply divides by it.
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

}  // namespace

void SafeAreaRect::Apply()
{
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect)
        return;
    const Rect safe = Screen::safeArea();
    const Vector2 screen = ScreenSize();
    // On a screen 1000 pixels tall, a safe area from 50 to 950 gives 0.05 and 0.95.
    rect->SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    appliedSafeArea_ = safe;
    appliedScreen_ = screen;
}

void SafeAreaRect::Update()
{
    if (Screen::safeArea() != appliedSafeArea_ || ScreenSize() != appliedScreen_)
        Apply();
}

}  // namespace Engine
