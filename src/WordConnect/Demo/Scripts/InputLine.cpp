/*
 * Draws a straight line between two points by placing, turning and stretching one rectangle.
 */
#include "WordConnect/Demo/Scripts/InputLine.h"

#include <cmath>
#include <numbers>

namespace Vyn::WordConnect::Demo {

void InputLine::Enable() { gameObject()->SetActive(true); }
void InputLine::Disable() { gameObject()->SetActive(false); }

void InputLine::UpdateColor()
{
    if (_background)
        _background->SetColor(_lineColor);
}

void InputLine::SetLine(Engine::Vector2 startPosition, Engine::Vector2 endPosition)
{
    const Engine::Vector2 d = startPosition - endPosition;
    const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    _rect->SetAnchoredPosition(startPosition);
    // The unturned rectangle has its length along y, hence the extra 90 degrees. From (0, 0) to
    // (0, 100), d is (0, -100), the angle -90 and the rotation 0, with a length of 100.
    _rect->SetLocalRotationZ(angle + 90.0f);
    _rect->SetSizeDelta({LINE_THICKNESS, d.Magnitude()});
}

void InputLine::SetParts(Engine::Image* background, Engine::RectTransform* rect)
{
    _background = background;
    _rect = rect;
}

}  // namespace Vyn::WordConnect::Demo
