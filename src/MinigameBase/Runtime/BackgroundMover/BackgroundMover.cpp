/*
 * Moves a pattern by shifting its UV rectangle each frame by speed times frame time, in the
 * direction Offset turns into signs.
 */
#include "MinigameBase/Runtime/BackgroundMover/BackgroundMover.h"

#include "Engine/Core/Time.h"

namespace Vyn::MinigameBase::Background {

void BackgroundMover::SetPattern(Engine::RawImage* pattern, float speed, PatternDirection direction)
{
    _pattern = pattern;
    _speed = speed;
    _patternDirection = direction;
}

Engine::Vector2 BackgroundMover::Offset(PatternDirection direction, float distance)
{
    // The UV window moves against the visible motion: EAST with distance 0.1 gives x = -0.1, which
    // slides the picture right. Diagonals take the full distance on both axes, so they run about
    // 1.41 times as fast.
    switch (direction) {
    case PatternDirection::NORTH: return {0.0f, -distance};
    case PatternDirection::EAST: return {-distance, 0.0f};
    case PatternDirection::SOUTH: return {0.0f, distance};
    case PatternDirection::WEST: return {distance, 0.0f};
    case PatternDirection::NORTHEAST: return {-distance, -distance};
    case PatternDirection::NORTHWEST: return {distance, -distance};
    case PatternDirection::SOUTHEAST: return {-distance, distance};
    case PatternDirection::SOUTHWEST: return {distance, distance};
    }
    // Reached by a value outside the enum, which leaves the pattern still.
    return {};
}

void BackgroundMover::Update()
{
    if (!_pattern)
        return;
    const Engine::Vector2 offset = Offset(_patternDirection, _speed * Engine::Time::deltaTime());
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    Engine::Rect uv = _pattern->uvRect();
    uv.x += offset.x;
    uv.y += offset.y;
    _pattern->SetUvRect(uv);
}

}  // namespace Vyn::MinigameBase::Background
