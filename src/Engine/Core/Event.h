#pragma once

#include "Engine/Core/Delegate.h"

#include <algorithm>
#include <vector>

namespace Engine {

// A list of delegates. Subscribing appends (the same delegate twice runs twice); unsubscribing
// removes one equal delegate; raising calls a snapshot in subscription order, so handlers may
// subscribe or unsubscribe while it runs. Copies start empty: subscriptions belong to the live
// object, not to a clone made from it.
template <class... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    DelegateType Subscribe(DelegateType handler)
    {
        handlers_.push_back(handler);
        return handler;
    }

    template <class T>
    DelegateType Subscribe(T* target, void (T::*method)(Args...))
    {
        return Subscribe(DelegateType(target, method));
    }

    void Unsubscribe(const DelegateType& handler)
    {
        auto it = std::find(handlers_.begin(), handlers_.end(), handler);
        if (it != handlers_.end())
            handlers_.erase(it);
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...))
    {
        Unsubscribe(DelegateType(target, method));
    }

    Event& operator+=(DelegateType handler)
    {
        Subscribe(std::move(handler));
        return *this;
    }

    Event& operator-=(const DelegateType& handler)
    {
        Unsubscribe(handler);
        return *this;
    }

    void Raise(Args... args) const
    {
        if (handlers_.empty())
            return;
        const std::vector<DelegateType> snapshot = handlers_;
        for (const auto& handler : snapshot)
            handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

private:
    std::vector<DelegateType> handlers_;
};

}  // namespace Engine
