#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

#include <vector>

namespace Engine {

// Delivers an event to the handlers on an object. A handler is a component implementing the
// handler interface; a behaviour must be enabled and its object active.
class ExecuteEvents {
public:
    // Calls every handler on `target`; true when there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&));
    template <class Handler>
    static bool Execute(GameObject* target, void (Handler::*method)());

    // The first object from `root` upwards that has a handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root);

    // Executes on the first object from `root` upwards that has a handler, and returns it.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&));

    template <class Handler>
    static bool CanHandle(const GameObject* object);

private:
    template <class Handler>
    static std::vector<Handler*> HandlersOn(const GameObject* object);
    static bool Listens(const Component* component);
};

template <class Handler>
std::vector<Handler*> ExecuteEvents::HandlersOn(const GameObject* object)
{
    std::vector<Handler*> handlers;
    if (!object || !object->activeInHierarchy())
        return handlers;
    for (const auto& component : object->components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && Listens(component.get()))
            handlers.push_back(handler);
    }
    return handlers;
}

inline bool ExecuteEvents::Listens(const Component* component)
{
    const Behaviour* behaviour = component ? component->asBehaviour() : nullptr;
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Handler>
bool ExecuteEvents::CanHandle(const GameObject* object)
{
    if (!object || !object->activeInHierarchy())
        return false;
    for (const auto& component : object->components()) {
        if (dynamic_cast<Handler*>(component.get()) && Listens(component.get()))
            return true;
    }
    return false;
}

template <class Handler, class Data>
bool ExecuteEvents::Execute(GameObject* target, Data& data, void (Handler::*method)(Data&))
{
    const std::vector<Handler*> handlers = HandlersOn<Handler>(target);
    for (Handler* handler : handlers)
        (handler->*method)(data);
    return !handlers.empty();
}

template <class Handler>
bool ExecuteEvents::Execute(GameObject* target, void (Handler::*method)())
{
    const std::vector<Handler*> handlers = HandlersOn<Handler>(target);
    for (Handler* handler : handlers)
        (handler->*method)();
    return !handlers.empty();
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root)
{
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
        if (CanHandle<Handler>(t->gameObject()))
            return t->gameObject();
    }
    return nullptr;
}

template <class Handler, class Data>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&))
{
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
        if (Execute(t->gameObject(), data, method))
            return t->gameObject();
    }
    return nullptr;
}

}  // namespace Engine
