#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Vyn::WordConnect::Demo {

// One straight segment of the wheel's selection path. Its rectangle's pivot is the middle of its
// lower edge, so that it grows from the start point towards the end point.
class InputLine : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(InputLine)

    static constexpr float LINE_THICKNESS = 15.0f;

    void Enable();
    void Disable();
    void SetColor(Engine::Color lineColor) { _lineColor = lineColor; }
    void UpdateColor();
    void SetLine(Engine::Vector2 startPosition, Engine::Vector2 endPosition);

    Engine::Image* Background() const { return _background.get(); }
    Engine::RectTransform* Rect() const { return _rect.get(); }
    void SetParts(Engine::Image* background, Engine::RectTransform* rect);

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Color _lineColor = Engine::Color::White();
};

}  // namespace Vyn::WordConnect::Demo
