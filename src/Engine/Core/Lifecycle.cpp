/*
 * Decides when a behaviour's hooks run, using flags stored on the behaviour. Activation runs Awake
 * once, then OnEnable, and queues Start; updates wait until Start has begun. Each flag is set
 * before its hook, so a hook that re-enters finds the step already done. Destruction disables
 * first and then blocks further activation.
 */
#include "Engine/Core/Lifecycle.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/RoutineScheduler.h"

namespace Engine {

void Lifecycle::Activate(Behaviour& behaviour)
{
    if (behaviour.destroyCalled_)
        return;
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
    // Tested after Awake, which may have disabled the behaviour or deactivated its object. Awake
    // itself runs even when enabled_ is false.
    if (behaviour.enabled_ && !behaviour.enableCalled_ && behaviour.gameObject()->activeInHierarchy()) {
        behaviour.enableCalled_ = true;
        ObjectRegistry::AddEnabled(behaviour);
        behaviour.OnEnable();
        // Reached again if the behaviour is re-enabled before its Start; the started_ test in
        // RunStart keeps Start from running twice.
        if (!behaviour.started_)
            ObjectRegistry::QueueStart(&behaviour);
    }
}

void Lifecycle::Deactivate(Behaviour& behaviour)
{
    if (!behaviour.enableCalled_)
        return;
    behaviour.enableCalled_ = false;
    ObjectRegistry::RemoveEnabled(behaviour);
    behaviour.OnDisable();
}

void Lifecycle::ActivateObject(GameObject& object)
{
    // Index loop: a hook may add components.
    for (size_t i = 0; i < object.components().size() && object.activeInHierarchy(); ++i) {
        if (Behaviour* behaviour = BehaviourIn(object.components()[i]))
            Activate(*behaviour);
    }
}

void Lifecycle::DeactivateObject(GameObject& object)
{
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (Behaviour* behaviour = BehaviourIn(object.components()[i])) {
            Deactivate(*behaviour);
            // Deactivating the object stops routines even of behaviours that were already
            // disabled, where Deactivate returns early.
            RoutineScheduler::StopAll(*behaviour);
        }
    }
}

void Lifecycle::Destroy(Behaviour& behaviour)
{
    if (behaviour.destroyCalled_)
        return;
    Deactivate(behaviour);
    behaviour.destroyCalled_ = true;
    RoutineScheduler::StopAll(behaviour);
    RoutineScheduler::CancelInvokes(behaviour);
    // A behaviour that never got its Awake gets no OnDestroy either.
    if (behaviour.awoken_)
        behaviour.OnDestroy();
}

void Lifecycle::RunStart(Behaviour& behaviour)
{
    // The behaviour may have been disabled or destroyed since it was queued.
    if (behaviour.started_ || behaviour.destroyCalled_ || !behaviour.isActiveAndEnabled())
        return;
    behaviour.started_ = true;
    behaviour.Start();
}

bool Lifecycle::WantsUpdate(const Behaviour& behaviour)
{
    return behaviour.started_ && behaviour.enableCalled_ && !behaviour.destroyCalled_;
}

void Lifecycle::RunUpdate(Behaviour& behaviour)
{
    if (WantsUpdate(behaviour))
        behaviour.Update();
}

void Lifecycle::RunLateUpdate(Behaviour& behaviour)
{
    if (WantsUpdate(behaviour))
        behaviour.LateUpdate();
}

void Lifecycle::NotifyPause(Behaviour& behaviour, bool paused)
{
    if (behaviour.enableCalled_)
        behaviour.OnApplicationPause(paused);
}

void Lifecycle::NotifyFocus(Behaviour& behaviour, bool focused)
{
    if (behaviour.enableCalled_)
        behaviour.OnApplicationFocus(focused);
}

void Lifecycle::NotifyQuit(Behaviour& behaviour)
{
    // Unlike pause and focus, quit also reaches disabled behaviours once they are awake.
    if (behaviour.awoken_ && !behaviour.destroyCalled_)
        behaviour.OnApplicationQuit();
}

}  // namespace Engine
