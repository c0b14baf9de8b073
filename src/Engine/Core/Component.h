#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. Concrete components are copy-constructible (Instantiate
// copies their current field values) and declare ENGINE_COMPONENT(Type) in a public section.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    virtual std::unique_ptr<Component> Clone() const = 0;

    // The component as a behaviour, or null: the frame loop asks this of every component, and a
    // virtual call costs less than a type search.
    virtual Behaviour* asBehaviour() { return nullptr; }
    const Behaviour* asBehaviour() const { return const_cast<Component*>(this)->asBehaviour(); }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

// The behaviour in a component slot, or null (an empty slot too).
inline Behaviour* BehaviourIn(const std::unique_ptr<Component>& slot) { return slot ? slot->asBehaviour() : nullptr; }

}  // namespace Engine

#define ENGINE_COMPONENT(Type)                                              \
    std::unique_ptr<::Engine::Component> Clone() const override             \
    {                                                                       \
        return std::make_unique<Type>(*this);                               \
    }
