#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/RectTransform.h"

namespace Vyn::WordConnect::Demo {

// Keeps its object's pivot on a point of another rectangle (a point in its normalised rectangle,
// moved by an offset in its own units), wherever the screen's layout puts that rectangle.
class RectFollower : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(RectFollower)

    void Follow(Engine::RectTransform* target, Engine::Vector2 normalisedPoint, Engine::Vector2 offset = {});
    // Beside the target, `gap` away, on the side that faces the middle of the parent's rectangle
    // (the screen), vertically centred: the object's pivot turns to its edge on that side.
    void FollowBeside(Engine::RectTransform* target, float gap);
    void Place();

protected:
    void LateUpdate() override { Place(); }

private:
    void TurnTowardsMiddle();

    Engine::Ref<Engine::RectTransform> _target;
    Engine::Vector2 _point;
    Engine::Vector2 _offset;
    bool _beside = false;
    float _gap = 0.0f;
};

}  // namespace Vyn::WordConnect::Demo
