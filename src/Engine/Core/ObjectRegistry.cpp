/*
 * Keeps the scene objects, the enabled behaviours and the queues of starts and destroys in one
 * static state. The queues hold weak references, so an entry whose target has died before its turn
 * is passed over. A freed object leaves an empty slot, which keeps the other indices valid until
 * Compact closes the gaps. The list of enabled behaviours is sorted and may change while a pass
 * runs over it.
 */
#include "Engine/Core/ObjectRegistry.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Lifecycle.h"

#include <algorithm>

namespace Engine {

struct ObjectRegistry::State {
    // A slot is null between Free and Compact, so a loop over the objects must check for that.
    std::vector<std::unique_ptr<GameObject>> objects;
    uint64_t createdObjects = 0;
    uint64_t attachedBehaviours = 0;
    std::vector<Behaviour*> enabled;
    // The position of the pass over `enabled` (-1 between passes); moves with insertions and removals
    // before it, so that the pass neither repeats nor skips a behaviour.
    std::ptrdiff_t passAt = -1;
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
    // The index of the slot the object is about to take; Free finds the object by it.
    object->registryIndex_ = state().objects.size();
    // Counted up and not reused, unlike the index, so it still orders objects after a compaction.
    object->creationOrder_ = ++state().createdObjects;
    state().objects.push_back(std::move(object));
    return state().objects.back().get();
}

const std::vector<std::unique_ptr<GameObject>>& ObjectRegistry::Objects() { return state().objects; }

void ObjectRegistry::QueueStart(Behaviour* behaviour) { state().pendingStart.emplace_back(behaviour); }

// The strict order the binary searches below rely on. Both keys must stay fixed while a behaviour
// is in the list, or RemoveEnabled won't find it.
bool ObjectRegistry::RunsBefore(const Behaviour* a, const Behaviour* b)
{
    const uint64_t objectA = a->gameObject()->creationOrder();
    const uint64_t objectB = b->gameObject()->creationOrder();
    return objectA != objectB ? objectA < objectB : a->attachOrder_ < b->attachOrder_;
}

void ObjectRegistry::NoteAttached(Behaviour& behaviour) { behaviour.attachOrder_ = ++state().attachedBehaviours; }

void ObjectRegistry::AddEnabled(Behaviour& behaviour)
{
    State& s = state();
    const auto at = std::upper_bound(s.enabled.begin(), s.enabled.end(), &behaviour, RunsBefore);
    const std::ptrdiff_t index = at - s.enabled.begin();
    s.enabled.insert(at, &behaviour);
    // Keeps the position on the behaviour now running. With passAt 2, an insertion at index 2
    // pushes that behaviour to 3 and passAt follows; an insertion at 3 changes nothing here and is
    // reached next.
    if (s.passAt >= 0 && index <= s.passAt)
        ++s.passAt;
}

void ObjectRegistry::RemoveEnabled(Behaviour& behaviour)
{
    State& s = state();
    const auto at = std::lower_bound(s.enabled.begin(), s.enabled.end(), &behaviour, RunsBefore);
    // A behaviour that isn't in the list is left alone, so removing it twice does no harm.
    if (at == s.enabled.end() || *at != &behaviour)
        return;
    const std::ptrdiff_t index = at - s.enabled.begin();
    s.enabled.erase(at);
    // This includes the running behaviour itself: with passAt 2 and index 2, passAt drops to 1 and
    // the loop's increment lands on the behaviour that moved into slot 2.
    if (s.passAt >= 0 && index <= s.passAt)
        --s.passAt;
}

void ObjectRegistry::QueueDestroy(Object* object) { state().pendingDestroy.emplace_back(object); }

bool ObjectRegistry::HasPendingWork() { return !state().pendingStart.empty() || !state().pendingDestroy.empty(); }

void ObjectRegistry::RunStarts()
{
    std::vector<Ref<Behaviour>> starting;
    // Swapped out first, so behaviours queued while these start wait for the next call.
    starting.swap(state().pendingStart);
    for (const auto& behaviour : starting) {
        if (Behaviour* b = behaviour.get())
            Lifecycle::RunStart(*b);
    }
}

template <class Step>
void ObjectRegistry::ForEachEnabled(Step step)
{
    // Behaviours enabled during the pass run if they come later in order and have started (the
    // ones made during the pass start next frame).
    State& s = state();
    // The step can change both the list and passAt, so the size is read again each round and no
    // iterator is kept.
    for (s.passAt = 0; s.passAt < static_cast<std::ptrdiff_t>(s.enabled.size()); ++s.passAt)
        step(*s.enabled[static_cast<size_t>(s.passAt)]);
    s.passAt = -1;
}

void ObjectRegistry::RunUpdates() { ForEachEnabled(&Lifecycle::RunUpdate); }

void ObjectRegistry::RunLateUpdates() { ForEachEnabled(&Lifecycle::RunLateUpdate); }

void ObjectRegistry::RunPendingDestroys()
{
    // Destroys queued while a batch is handled form the next batch of this same call.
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
    // Emptied, not erased: erasing would shift the later objects away from their stored indices.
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
    // Walks from the newest object down and starts only at roots. Index and slot are checked again
    // each round, since destroying one object can empty others.
    for (size_t i = s.objects.size(); i-- > 0;) {
        if (i < s.objects.size() && s.objects[i] && !s.objects[i]->transform()->parent())
            DestroyImmediate(s.objects[i].get());
    }
    // Cleared after the loop, so that work queued during the destruction goes too.
    s.objects.clear();
    s.enabled.clear();
    s.passAt = -1;
    s.pendingStart.clear();
    s.pendingDestroy.clear();
    s.componentHoles.clear();
    s.hasHoles = false;
}

}  // namespace Engine
