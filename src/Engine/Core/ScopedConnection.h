#pragma once

#include "Engine/Core/Connection.h"

#include <utility>

namespace Engine {

// Holds a subscription for a subscriber that is not an engine object, and ends it when the
// holder ends (or is given another). A copy starts without one: like an event's subscriber list,
// a subscription belongs to the live object, not to a clone made from it.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT(google-explicit-constructor)
    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }

private:
    Connection connection_;
};

}  // namespace Engine
