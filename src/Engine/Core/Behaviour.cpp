/*
 * Turns changes of the enabled flag into lifecycle steps, and passes routine and timer calls to
 * the scheduler with this component as their owner. Destruction undoes both: the component leaves
 * the registry, then its routines and invokes are dropped.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/RoutineScheduler.h"

namespace Engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour()
{
    if (enableCalled_)
        ObjectRegistry::RemoveEnabled(*this);
    RoutineScheduler::StopAll(*this);
    RoutineScheduler::CancelInvokes(*this);
}

void Behaviour::SetEnabled(bool enabled)
{
    // Setting the same value again must not run the enable or disable step twice.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no lifecycle step runs here.
    if (!gameObject() || !gameObject()->activeInHierarchy())
        return;
    if (enabled)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

bool Behaviour::isActiveAndEnabled() const
{
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }

void Behaviour::StopRoutine(const RoutineHandle& routine) { RoutineScheduler::Stop(routine.state().lock()); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

void Behaviour::InvokeRepeating(Delegate<> call, float delay, float repeatRate)
{
    RoutineScheduler::AddInvoke(*this, std::move(call), delay, repeatRate);
}

void Behaviour::CancelInvoke() { RoutineScheduler::CancelInvokes(*this); }

}  // namespace Engine
