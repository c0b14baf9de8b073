#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A component with the lifecycle steps: Awake (when the object is first active), OnEnable,
// Start (before its first Update), Update and LateUpdate every frame while enabled, OnDisable,
// OnDestroy, and the application's pause, focus and quit notifications. Routines it starts stop when its
// object becomes inactive or it is destroyed; disabling the component alone does not stop them.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);  // copies `enabled` only, never running routines or timers
    ~Behaviour() override;

    Behaviour* asBehaviour() override { return this; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Calls `call` after `delay` seconds of game time, then every `repeatRate` seconds, while the
    // object is active; ends with the component.
    void InvokeRepeating(Delegate<> call, float delay, float repeatRate);
    void CancelInvoke();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The window gained or lost the input focus (the app stays in the foreground either way).
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class ObjectRegistry;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    uint64_t attachOrder_ = 0;  // among the components of its object, for the order of Update
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyCalled_ = false;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace Engine
