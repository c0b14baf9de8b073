#pragma once

#include "Engine/Core/Connection.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/SubscriptionList.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// A list of delegates. Subscribing appends (the same delegate twice runs twice); unsubscribing
// removes one equal delegate; raising calls a snapshot in subscription order, so handlers may
// subscribe or unsubscribe while it runs. A delegate bound to an engine object dies with it: it
// is skipped, and dropped from the list, once the object is destroyed. Any other subscriber keeps
// the returned connection in a ScopedConnection, which unsubscribes when the subscriber ends.
// Copies start empty: subscriptions belong to the live object, not to a clone made from it.
template <class... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Connection Subscribe(DelegateType handler)
    {
        if (!list_)
            list_ = std::make_shared<List>();
        const uint64_t id = list_->nextId++;
        list_->entries.push_back({id, std::move(handler)});
        return Connection(list_, id);
    }

    template <class T>
    Connection Subscribe(T* target, void (T::*method)(Args...))
    {
        return Subscribe(DelegateType(target, method));
    }

    // A callable that dies with `owner`.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    Connection Subscribe(const Object* owner, F&& callable)
    {
        return Subscribe(DelegateType(owner, std::forward<F>(callable)));
    }

    void Unsubscribe(const DelegateType& handler)
    {
        if (!list_)
            return;
        list_->Prune();
        auto& entries = list_->entries;
        const auto it =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.handler == handler; });
        if (it != entries.end())
            entries.erase(it);
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...))
    {
        Unsubscribe(DelegateType(target, method));
    }

    void Raise(Args... args) const
    {
        if (!list_ || list_->entries.empty())
            return;
        // The list outlives this event if a handler destroys the event's owner.
        const std::shared_ptr<List> list = list_;
        const std::vector<Entry> snapshot = list->entries;
        for (const Entry& entry : snapshot)
            entry.handler(args...);
        list->Prune();
    }

    void Clear()
    {
        if (list_)
            list_->entries.clear();
    }
    // The subscriptions that are still alive.
    size_t Count() const
    {
        if (!list_)
            return 0;
        return static_cast<size_t>(std::count_if(list_->entries.begin(), list_->entries.end(),
                                                 [](const Entry& entry) { return entry.handler.Alive(); }));
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        uint64_t id;
        DelegateType handler;
    };

    struct List : SubscriptionList {
        std::vector<Entry> entries;
        uint64_t nextId = 1;

        void Prune()
        {
            std::erase_if(entries, [](const Entry& entry) { return !entry.handler.Alive(); });
        }
        void Remove(uint64_t id) override
        {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
        bool Contains(uint64_t id) const override
        {
            return std::any_of(entries.begin(), entries.end(),
                               [id](const Entry& entry) { return entry.id == id && entry.handler.Alive(); });
        }
    };

    std::shared_ptr<List> list_;
};

}  // namespace Engine
