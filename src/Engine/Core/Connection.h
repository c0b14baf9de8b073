#pragma once

#include "Engine/Core/SubscriptionList.h"

#include <cstdint>
#include <memory>

namespace Engine {

// One subscription to an event, as Subscribe returns it. Disconnect removes exactly that
// subscription; once it is gone, or the event itself is, Disconnect does nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<SubscriptionList> list, uint64_t id) : list_(std::move(list)), id_(id) {}

    void Disconnect();
    bool Connected() const;

private:
    std::weak_ptr<SubscriptionList> list_;
    uint64_t id_ = 0;
};

}  // namespace Engine
