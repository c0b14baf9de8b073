#pragma once

#include "Engine/Core/GameObject.h"

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

// Owns every scene object (creation order) and the work the frame loop does on them.
class ObjectRegistry {
public:
    static GameObject* Add(std::unique_ptr<GameObject> object);
    static const std::vector<std::unique_ptr<GameObject>>& Objects();

    static void QueueStart(Behaviour* behaviour);
    // The behaviours whose Update and LateUpdate run: enabled ones of active objects, kept in
    // object creation order and component order as they are enabled and disabled.
    static void AddEnabled(Behaviour& behaviour);
    static void RemoveEnabled(Behaviour& behaviour);
    // Orders a behaviour after the components already attached.
    static void NoteAttached(Behaviour& behaviour);
    static void QueueDestroy(Object* object);

    // Starts or destroys wait for the next frame.
    static bool HasPendingWork();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunPendingDestroys();
    static void Compact();

    // Frees one object (its hierarchy must already be detached and notified).
    static void Free(GameObject* object);
    static void NoteComponentHole(GameObject* object);
    static void DestroyAll();

private:
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);
    template <class Step>
    static void ForEachEnabled(Step step);

    struct State;
    static State& state();
};

}  // namespace Engine
