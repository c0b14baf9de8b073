#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "VynTween/Runtime/Easing.h"
#include "VynTween/Runtime/VynTweenWorker.h"

#include <functional>

namespace Vyn::Tweening {

// Runs a float from `from` to `to` over `time` seconds of game time, shaped by an easing, and
// reports the value every frame. The first value (progress 0) comes on a later frame than the
// call; no value is reported at progress 1, so callers set the exact end state in onComplete.
class VynTween {
public:
    using ValueChanged = std::function<void(float)>;
    using Completed = std::function<void()>;

    static Engine::RoutineHandle Value(float from, float to, float time, float delay, Easing easing,
        ValueChanged onValueChanged, Completed onComplete);
    static Engine::RoutineHandle Value(float from, float to, float time, Easing easing,
        ValueChanged onValueChanged, Completed onComplete);
    // The tween routine, not started: the caller hosts (and may stop) it on its own component, or
    // awaits it from a routine — as a named local (`Engine::Routine tween = ValueC(…);
    // co_await std::move(tween);`): GCC 12 destroys the temporaries of a co_await operand twice,
    // and the callbacks would be among them.
    static Engine::Routine ValueC(float from, float to, float time, float delay, Easing easing,
        ValueChanged onValueChanged, Completed onComplete);

    static VynTweenWorker* Worker();

private:
    static Engine::Ref<VynTweenWorker> _worker;
};

}  // namespace Vyn::Tweening
