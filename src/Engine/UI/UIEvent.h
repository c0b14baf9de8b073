#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

// The event of a UI control (a click, a changed value): listeners are added and removed at run
// time and called in the order they were added. Like every Event, a copy starts without listeners.
template <class... Args>
class UIEvent : public Event<Args...> {
public:
    using Listener = Delegate<Args...>;

    // Returns the listener as stored, the handle to remove a lambda with.
    Listener AddListener(Listener listener) { return this->Subscribe(std::move(listener)); }
    template <class T>
    Listener AddListener(T* target, void (T::*method)(Args...))
    {
        return this->Subscribe(target, method);
    }
    void RemoveListener(const Listener& listener) { this->Unsubscribe(listener); }
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...))
    {
        this->Unsubscribe(target, method);
    }
    void RemoveAllListeners() { this->Clear(); }
    void Invoke(Args... args) const { this->Raise(args...); }
    int listenerCount() const { return static_cast<int>(this->Count()); }
};

}  // namespace Engine
