/*
 * Creates, copies, activates and destroys scene objects. ObjectRegistry takes ownership of a new
 * object, while the Transform links form the tree that activity, scene membership and destruction
 * follow. An object's effective activity combines its own flag with its parent's effective
 * activity, and a change runs the Lifecycle hooks on the object before it passes to the children.
 * Hooks may re-enter these functions, so the activity and destruction flags are set before they
 * run.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(std::string name)
{
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

// Clones the components but neither registers the copy nor gives it a scene; activeInHierarchy_
// stays false, so no hook runs until Instantiate activates the finished tree.
GameObject::GameObject(const GameObject& original) : Object(original), activeSelf_(original.activeSelf_)
{
    for (const auto& component : original.components_) {
        if (!component)
            continue;
        std::unique_ptr<Component> copy = component->Clone();
        copy->gameObject_ = this;
        if (Behaviour* behaviour = copy->asBehaviour())
            ObjectRegistry::NoteAttached(*behaviour);
        if (auto* transform = dynamic_cast<Transform*>(copy.get()); transform && !transform_)
            transform_ = transform;
        components_.push_back(std::move(copy));
    }
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return Register(std::unique_ptr<GameObject>(new GameObject(std::move(name))), parent);
}

GameObject* GameObject::Register(std::unique_ptr<GameObject> object, Transform* parent)
{
    GameObject* raw = ObjectRegistry::Add(std::move(object));
    raw->scene_ = SceneManager::SceneForNewObjects();
    if (parent) {
        raw->transform_->SetParent(parent, false);  // refreshes scene and activity
    } else {
        raw->activeInHierarchy_ = raw->activeSelf_;
    }
    return raw;
}

const std::vector<Component*>& GameObject::FindTyped(const void* type, TypeTest test) const
{
    for (const TypedComponents& entry : typed_) {
        if (entry.type == type)
            return *entry.components;
    }
    auto found = std::make_unique<std::vector<Component*>>();
    for (const auto& component : components_) {
        if (component && test(component.get()))
            found->push_back(component.get());
    }
    // An empty result is kept too, so repeated lookups of an absent type don't scan the components
    // again.
    typed_.push_back({type, std::move(found)});
    return *typed_.back().components;
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Must precede activation: Awake may look up components and would otherwise get a list without
    // this one.
    ForgetTypedComponents();
    Behaviour* behaviour = raw->asBehaviour();
    if (behaviour)
        ObjectRegistry::NoteAttached(*behaviour);
    if (behaviour && activeInHierarchy_)
        Lifecycle::Activate(*behaviour);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement)
{
    replacement->gameObject_ = this;
    // The old transform has to be read before the assignment to slot 0 frees it; the constructor
    // puts the transform in that slot.
    replacement->TakeOver(*transform_);
    transform_ = replacement.get();
    components_.front() = std::move(replacement);
    ForgetTypedComponents();
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    const Transform* parent = transform_->parent();
    // With activeSelf_ true under an inactive parent this gives false. destroying_ keeps a hook
    // from reactivating an object during its destruction.
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_) && !destroying_;
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    if (now)
        Lifecycle::ActivateObject(*this);
    else
        Lifecycle::DeactivateObject(*this);
    // Copied because hooks run in the recursion may reparent children and so change the live list.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged()
{
    // The scene is set first, so that hooks run by the refresh see the new one. An object moved to
    // the root keeps its scene.
    if (const Transform* parent = transform_->parent())
        SetScene(parent->gameObject()->scene_);
    RefreshActiveInHierarchy();
}

void GameObject::SetScene(Scene* scene)
{
    scene_ = scene;
    for (Transform* child : transform_->children())
        child->gameObject()->SetScene(scene);
}

void GameObject::RemoveEmptyComponentSlots()
{
    // Later components move down, so no index loop over them may be running. Cached type lists
    // hold component pointers, not slots, and stay valid.
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

// ---- cloning ----

namespace {

void ReserveIdentities(const GameObject& original, CloneContext& context)
{
    context.Reserve(original);
    for (const auto& component : original.components()) {
        if (component)
            context.Reserve(*component);
    }
    for (const Transform* child : original.transform()->children())
        ReserveIdentities(*child->gameObject(), context);
}

void CollectHierarchy(GameObject* object, std::vector<GameObject*>& out)
{
    out.push_back(object);
    for (Transform* child : object->transform()->children())
        CollectHierarchy(child->gameObject(), out);
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays)
{
    std::vector<std::pair<const GameObject*, GameObject*>> copies;
    {
        // Identities are reserved for the whole tree before the first copy is made, since a
        // component may refer to an object copied later. The context ends with this block, before
        // hooks that might call Instantiate themselves.
        CloneContext context;
        ReserveIdentities(*original, context);
        std::vector<std::pair<const GameObject*, Transform*>> work{{original, nullptr}};
        while (!work.empty()) {
            auto [source, copyParent] = work.back();
            work.pop_back();
            auto copy = std::unique_ptr<GameObject>(new GameObject(*source));
            GameObject* raw = ObjectRegistry::Add(std::move(copy));
            if (copyParent) {
                // Linked by hand rather than through SetParent, which would refresh activity and
                // run hooks on a half-built tree.
                raw->transform_->parent_ = copyParent;
                copyParent->children_.push_back(raw->transform_);
            }
            copies.emplace_back(source, raw);
            const auto& children = source->transform()->children();
            // Pushed in reverse because the stack pops the last entry first: children A, B go in
            // as B, A, so A is copied first and sibling order is kept.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                work.emplace_back((*it)->gameObject(), raw->transform_);
        }
    }

    GameObject* root = copies.front().second;
    root->SetName(original->name() + "(Clone)");
    root->scene_ = SceneManager::SceneForNewObjects();
    for (auto& [source, copy] : copies)
        copy->scene_ = root->scene_;

    // Mark the copies inactive, then let the normal activation run their Awake and OnEnable.
    for (auto& [source, copy] : copies)
        copy->activeInHierarchy_ = false;
    if (parent) {
        const Vector3 world = original->transform()->position();
        root->transform_->SetParent(parent, false);
        if (worldPositionStays)
            root->transform_->SetPosition(world);
    } else {
        root->RefreshActiveInHierarchy();
    }
    return root;
}

// ---- destruction ----

void Destroy(GameObject* object)
{
    if (object)
        ObjectRegistry::QueueDestroy(object);
}

void Destroy(Component* component)
{
    if (component)
        ObjectRegistry::QueueDestroy(component);
}

void DestroyImmediate(GameObject* object)
{
    if (!object || object->destroying_)
        return;
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(object, hierarchy);
    // The whole tree is marked before the hooks run, so a nested DestroyImmediate on a member
    // returns at once.
    for (GameObject* member : hierarchy)
        member->destroying_ = true;
    for (GameObject* member : hierarchy) {
        if (member->activeInHierarchy_) {
            member->activeInHierarchy_ = false;
            Lifecycle::DeactivateObject(*member);
        }
    }
    // The list holds parents first; walking it backwards runs OnDestroy on children before their
    // parents, while the objects are still allocated.
    for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
        for (const auto& component : (*it)->components()) {
            if (Behaviour* behaviour = BehaviourIn(component))
                Lifecycle::Destroy(*behaviour);
        }
    }
    // Unlinked before the frees so that the surviving parent keeps no pointer to the object.
    object->transform()->DetachFromParent();
    for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it)
        ObjectRegistry::Free(*it);
}

void DestroyImmediate(Component* component)
{
    if (!component)
        return;
    GameObject* owner = component->gameObject();
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Can't destroy a Transform; destroy its GameObject instead.");
        return;
    }
    if (auto* behaviour = component->asBehaviour())
        Lifecycle::Destroy(*behaviour);
    auto& components = owner->components_;
    // Searched for only after the hooks, which may have added components and moved the vector's
    // storage.
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == component; });
    if (it != components.end()) {
        // The slot is emptied, not erased, so index loops in progress keep their place.
        it->reset();
        owner->ForgetTypedComponents();
        ObjectRegistry::NoteComponentHole(owner);
    }
}

const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() { return ObjectRegistry::Objects(); }

namespace detail {

// Counts only filled slots, as the copy constructor skips empty ones: for Transform, null, A the
// slot of A is 1, its index in the copy.
int ComponentSlot(const Component* component)
{
    int slot = 0;
    for (const auto& candidate : component->gameObject()->components()) {
        if (candidate.get() == component)
            return slot;
        if (candidate)
            ++slot;
    }
    return -1;
}

bool InLoadedScene(const GameObject* object)
{
    const Scene* scene = object->scene();
    return scene && scene->isLoaded();
}

}  // namespace detail

}  // namespace Engine
