#pragma once

#include "Engine/Core/Behaviour.h"

namespace Vyn::Tweening {

// Hosts the tweens that callers do not host themselves.
class VynTweenWorker : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(VynTweenWorker)
};

}  // namespace Vyn::Tweening
