#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Behaviour;
class Scene;

// A scene object: a transform, components, children and an active flag. Objects are owned by the
// engine; code holds raw pointers for the moment and Ref<> across frames.
class GameObject final : public Object {
public:
    // A new active object in the scene being built (or the active scene), or under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with another transform type (a rectangle transform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Adds a component; a transform type replaces the object's transform, keeping its place.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Components in order (slots of destroyed components read null until the end of the frame).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components of type T in order, from a list kept until components are added or removed,
    // so that per-frame lookups search no types. T is a component class. The list stays valid
    // while no component is added to or removed from the object.
    template <class T> const std::vector<Component*>& ComponentsOfType() const;
    bool IsBeingDestroyed() const { return destroying_; }
    // Orders objects by creation (copies made by Instantiate in hierarchy order).
    uint64_t creationOrder() const { return creationOrder_; }

private:
    friend class ObjectRegistry;
    friend class Transform;
    friend class SceneManager;
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);

    explicit GameObject(std::string name);
    GameObject(const GameObject& original);  // clone of the object alone, for Instantiate

    static GameObject* Register(std::unique_ptr<GameObject> object, Transform* parent);
    Component* Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void OnParentChanged();
    void SetScene(Scene* scene);
    void RefreshActiveInHierarchy();
    void RemoveEmptyComponentSlots();

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // Components of one type, found once; the list itself stays put while other types are added.
    struct TypedComponents {
        const void* type;
        std::unique_ptr<std::vector<Component*>> components;
    };
    using TypeTest = bool (*)(const Component*);
    const std::vector<Component*>& FindTyped(const void* type, TypeTest test) const;
    void ForgetTypedComponents() { typed_.clear(); }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypedComponents> typed_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    size_t registryIndex_ = 0;
    uint64_t creationOrder_ = 0;
};

// Copies `original` and its whole hierarchy, with every component's current field values;
// references that point inside the copied hierarchy point at the copies.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// The component of the copy that corresponds to `original`.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Destroy acts at the end of the frame; DestroyImmediate at once (never on an object whose code
// is running further up the stack: use Destroy there).
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// All live objects in creation order (slots of destroyed objects may read null).
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects();

// The first component of type T on an object of a loaded scene.
template <class T>
T* FindFirstObjectByType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive = false);

// ---- templates ----

namespace detail {
// One address per type, to tell cached component lists apart without comparing type names.
template <class T>
const void* TypeKey()
{
    static constexpr char key = 0;
    return &key;
}
}  // namespace detail

template <class T>
const std::vector<Component*>& GameObject::ComponentsOfType() const
{
    static_assert(std::is_base_of_v<Component, T>);
    return FindTyped(detail::TypeKey<T>(), [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; });
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent)
{
    static_assert(std::is_base_of_v<Transform, TTransform>);
    GameObject* object = Create(std::move(name), nullptr);
    object->template AddComponent<TTransform>();
    if (parent)
        object->transform()->SetParent(parent, false);
    return object;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args)
{
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(std::move(component));
    else
        Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const
{
    if constexpr (std::is_base_of_v<Component, T>) {
        const auto& typed = ComponentsOfType<T>();
        return typed.empty() ? nullptr : static_cast<T*>(typed.front());
    } else {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<Component, T>) {
        for (Component* component : ComponentsOfType<T>())
            out.push_back(static_cast<T*>(component));
    } else {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                out.push_back(match);
        }
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (T* match : GetComponents<T>()) {
        out.push_back(match);
        if (firstOnly)
            return;
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* object = t->gameObject();
        if (!includeInactive && !object->activeInHierarchy())
            continue;
        if (T* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* object = t->gameObject();
        if (!includeInactive && !object->activeInHierarchy())
            continue;
        for (T* match : object->GetComponents<T>())
            out.push_back(match);
    }
    return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const
{
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace detail {
// Position of a component among the live components of its object.
int ComponentSlot(const Component* component);
bool InLoadedScene(const GameObject* object);
}  // namespace detail

template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays)
{
    const GameObject* source = static_cast<const Component*>(original)->gameObject();
    GameObject* copy = Instantiate(source, parent, worldPositionStays);
    const int slot = detail::ComponentSlot(original);
    return dynamic_cast<T*>(copy->components()[static_cast<size_t>(slot)].get());
}

template <class T>
T* FindFirstObjectByType(bool includeInactive)
{
    for (const auto& object : AllGameObjects()) {
        if (!object || object->IsBeingDestroyed() || !detail::InLoadedScene(object.get()))
            continue;
        if (!includeInactive && !object->activeInHierarchy())
            continue;
        if (T* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsByType(bool includeInactive)
{
    std::vector<T*> out;
    for (const auto& object : AllGameObjects()) {
        if (!object || object->IsBeingDestroyed() || !detail::InLoadedScene(object.get()))
            continue;
        if (!includeInactive && !object->activeInHierarchy())
            continue;
        for (T* match : object->GetComponents<T>())
            out.push_back(match);
    }
    return out;
}

}  // namespace Engine
