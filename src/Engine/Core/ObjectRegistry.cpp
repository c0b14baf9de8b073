#include "Engine/Core/ObjectRegistry.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Lifecycle.h"

#include <algorithm>

namespace Engine {

struct ObjectRegistry::State {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Ref<GameObject>> componentHoles;
    bool hasHoles = false;
};

ObjectRegistry::State& ObjectRegistry::state()
{
    static State s;
    return s;
}

GameObject* ObjectRegistry::Add(std::unique_ptr<GameObject> object)
{
    object->registryIndex_ = state().objects.size();
    state().objects.push_back(std::move(object));
    return state().objects.back().get();
}

const std::vector<std::unique_ptr<GameObject>>& ObjectRegistry::Objects() { return state().objects; }

void ObjectRegistry::QueueStart(Behaviour* behaviour) { state().pendingStart.emplace_back(behaviour); }

void ObjectRegistry::QueueDestroy(Object* object) { state().pendingDestroy.emplace_back(object); }

bool ObjectRegistry::HasPendingWork() { return !state().pendingStart.empty() || !state().pendingDestroy.empty(); }

void ObjectRegistry::RunStarts()
{
    std::vector<Ref<Behaviour>> starting;
    starting.swap(state().pendingStart);
    for (const auto& behaviour : starting) {
        if (Behaviour* b = behaviour.get())
            Lifecycle::RunStart(*b);
    }
}

namespace {

template <class Step>
void ForEachBehaviour(const std::vector<std::unique_ptr<GameObject>>& objects, Step step)
{
    // Objects created during the pass wait for the next frame.
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* object = objects[i].get();
        if (!object || !object->activeInHierarchy())
            continue;
        const auto& components = object->components();
        for (size_t c = 0; c < components.size(); ++c) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(components[c].get()))
                step(*behaviour);
            if (!objects[i])
                break;
        }
    }
}

}  // namespace

void ObjectRegistry::RunUpdates() { ForEachBehaviour(state().objects, &Lifecycle::RunUpdate); }

void ObjectRegistry::RunLateUpdates() { ForEachBehaviour(state().objects, &Lifecycle::RunLateUpdate); }

void ObjectRegistry::RunPendingDestroys()
{
    while (!state().pendingDestroy.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(state().pendingDestroy);
        for (const auto& target : batch) {
            Object* object = target.get();
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
                DestroyImmediate(gameObject);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyImmediate(component);
        }
    }
}

void ObjectRegistry::Free(GameObject* object)
{
    auto& slot = state().objects.at(object->registryIndex_);
    slot.reset();
    state().hasHoles = true;
}

void ObjectRegistry::NoteComponentHole(GameObject* object) { state().componentHoles.emplace_back(object); }

void ObjectRegistry::Compact()
{
    State& s = state();
    if (s.hasHoles) {
        s.objects.erase(std::remove(s.objects.begin(), s.objects.end(), nullptr), s.objects.end());
        for (size_t i = 0; i < s.objects.size(); ++i)
            s.objects[i]->registryIndex_ = i;
        s.hasHoles = false;
    }
    for (const auto& holder : s.componentHoles) {
        if (GameObject* object = holder.get())
            object->RemoveEmptyComponentSlots();
    }
    s.componentHoles.clear();
}

void ObjectRegistry::DestroyAll()
{
    State& s = state();
    for (size_t i = s.objects.size(); i-- > 0;) {
        if (i < s.objects.size() && s.objects[i] && !s.objects[i]->transform()->parent())
            DestroyImmediate(s.objects[i].get());
    }
    s.objects.clear();
    s.pendingStart.clear();
    s.pendingDestroy.clear();
    s.componentHoles.clear();
    s.hasHoles = false;
}

}  // namespace Engine
