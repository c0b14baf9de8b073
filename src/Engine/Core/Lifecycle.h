#pragma once

namespace Engine {

class Behaviour;
class GameObject;

// Drives the lifecycle steps of behaviours as objects are activated, enabled and destroyed.
class Lifecycle {
public:
    // Awake (once) and OnEnable for a behaviour whose object is active in the hierarchy.
    static void Activate(Behaviour& behaviour);
    static void Deactivate(Behaviour& behaviour);
    static void ActivateObject(GameObject& object);
    static void DeactivateObject(GameObject& object);
    static void Destroy(Behaviour& behaviour);

    static void RunStart(Behaviour& behaviour);
    static void RunUpdate(Behaviour& behaviour);
    static void RunLateUpdate(Behaviour& behaviour);
    static void NotifyPause(Behaviour& behaviour, bool paused);
    static void NotifyFocus(Behaviour& behaviour, bool focused);
    static void NotifyQuit(Behaviour& behaviour);
    static bool WantsUpdate(const Behaviour& behaviour);
};

}  // namespace Engine
