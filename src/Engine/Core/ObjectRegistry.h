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
    struct State;
    static State& state();
};

}  // namespace Engine
