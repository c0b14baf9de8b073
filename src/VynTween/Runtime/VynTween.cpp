/*
 * Runs tweens as coroutines. The Value overloads start ValueC on a shared worker object, created
 * on first need, and return its handle; ValueC itself waits, reports eased values frame by frame
 * and then calls the completion.
 */
#include "VynTween/Runtime/VynTween.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "VynTween/Runtime/TweenDefinitions.h"

namespace Vyn::Tweening {

Engine::Ref<VynTweenWorker> VynTween::_worker;

VynTweenWorker* VynTween::Worker()
{
    if (!_worker) {
        // Recreated only when an engine reset (tests) destroyed every object.
        Engine::GameObject* object = Engine::GameObject::Create("VynTween Worker");
        // Keeps the worker, and the tweens it hosts, alive across scene changes.
        Engine::SceneManager::DontDestroyOnLoad(object);
        _worker = object->AddComponent<VynTweenWorker>();
    }
    return _worker.get();
}

Engine::RoutineHandle VynTween::Value(float from, float to, float time, float delay, Easing easing,
    ValueChanged onValueChanged, Completed onComplete)
{
    return Worker()->StartRoutine(
        ValueC(from, to, time, delay, easing, std::move(onValueChanged), std::move(onComplete)));
}

Engine::RoutineHandle VynTween::Value(float from, float to, float time, Easing easing,
    ValueChanged onValueChanged, Completed onComplete)
{
    return Value(from, to, time, 0.0f, easing, std::move(onValueChanged), std::move(onComplete));
}

Engine::Routine VynTween::ValueC(float from, float to, float time, float delay, Easing easing,
    ValueChanged onValueChanged, Completed onComplete)
{
    co_await Engine::WaitForSeconds{delay};
    // Taken after the delay, so waiting does not shorten the tween.
    const float startTime = Engine::Time::time();
    const TweenDefinitions::TweenFunction ease = TweenDefinitions::TweenMap()[easing];
    for (;;) {
        const float now = Engine::Time::time();
        // A `time` of zero or less ends the loop at once, before the division below.
        if (!(now < startTime + time))
            break;
        const float progress = (now - startTime) / time;
        const float value = from + (to - from) * ease(progress);
        if (onValueChanged)
            onValueChanged(value);
        co_await Engine::NextFrame{};
    }
    // Puts completion on a later frame than the loop's end, even when no value was reported.
    co_await Engine::NextFrame{};
    if (onComplete)
        onComplete();
}

}  // namespace Vyn::Tweening
