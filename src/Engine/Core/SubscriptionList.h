#pragma once

#include <cstdint>

namespace Engine {

// What a connection reaches of an event: its list of subscriptions, by id.
class SubscriptionList {
public:
    virtual ~SubscriptionList() = default;

    virtual void Remove(uint64_t id) = 0;
    virtual bool Contains(uint64_t id) const = 0;
};

}  // namespace Engine
