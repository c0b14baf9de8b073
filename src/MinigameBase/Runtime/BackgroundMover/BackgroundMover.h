#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/RawImage.h"
#include "MinigameBase/Runtime/BackgroundMover/PatternDirection.h"

namespace Vyn::MinigameBase::Background {

// Scrolls a tiled pattern by moving its UV rectangle every frame.
class BackgroundMover : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(BackgroundMover)

    void SetPattern(Engine::RawImage* pattern, float speed, PatternDirection direction);

    // The UV offset of one step of `distance` towards `direction`.
    static Engine::Vector2 Offset(PatternDirection direction, float distance);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RawImage> _pattern;
    float _speed = 0.0f;
    PatternDirection _patternDirection = PatternDirection::NORTH;
};

}  // namespace Vyn::MinigameBase::Background
