/*
 * Keeps an object on a point of another rectangle, placing it as soon as a target is given and
 * again in every late update. Follow stores the target, point and offset, and Place turns them
 * into a world position. In the beside mode TurnTowardsMiddle first recomputes point, offset and
 * pivot, so the side can change as the target moves.
 */
#include "WordConnect/Demo/Scripts/RectFollower.h"

#include <cmath>

namespace Vyn::WordConnect::Demo {

void RectFollower::Follow(Engine::RectTransform* target, Engine::Vector2 normalisedPoint, Engine::Vector2 offset)
{
    _target = target;
    _point = normalisedPoint;
    _offset = offset;
    Place();
}

void RectFollower::FollowBeside(Engine::RectTransform* target, float gap)
{
    // Set before Follow, which places the object at once and already needs both.
    _beside = true;
    _gap = gap;
    Follow(target, {1.0f, 0.5f}, {gap, 0.0f});
}

void RectFollower::TurnTowardsMiddle()
{
    auto* own = static_cast<Engine::RectTransform*>(transform());
    auto* parent = static_cast<Engine::RectTransform*>(own->parent());
    const Engine::Vector3 targetCentre = _target->TransformPoint(Engine::Vector3(_target->rect().center(), 0.0f));
    const Engine::Vector3 middle = parent->TransformPoint(Engine::Vector3(parent->rect().center(), 0.0f));
    // A target centred at x 300 with the middle at 500 gets the object on its right, with the
    // pivot on the object's left edge; a tie also goes right.
    const bool toTheRight = targetCentre.x <= middle.x;
    _point = {toTheRight ? 1.0f : 0.0f, 0.5f};
    _offset = {toTheRight ? _gap : -_gap, 0.0f};
    const Engine::Vector2 pivot{toTheRight ? 0.0f : 1.0f, 0.5f};
    if (!(own->pivot() == pivot))
        own->SetPivot(pivot);
}

void RectFollower::Place()
{
    if (!_target)
        return;
    if (_beside)
        TurnTowardsMiddle();
    const Engine::Rect area = _target->rect();
    const Engine::Vector3 local(area.x + area.width * _point.x + _offset.x, area.y + area.height * _point.y + _offset.y, 0.0f);
    const Engine::Vector3 wanted = _target->TransformPoint(local);
    const Engine::Vector3 now = transform()->position();
    // A screen at rest is left untouched.
    if (std::abs(now.x - wanted.x) + std::abs(now.y - wanted.y) > 0.01f)
        transform()->SetPosition(wanted);
}

}  // namespace Vyn::WordConnect::Demo
