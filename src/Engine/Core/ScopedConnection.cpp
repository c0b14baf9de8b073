/*
 * Moves a subscription between holders, ending the one held before; assigning to itself keeps it.
 */
#include "Engine/Core/ScopedConnection.h"

#include <utility>

namespace Engine {

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept
{
    if (this != &other) {
        connection_.Disconnect();
        connection_ = std::exchange(other.connection_, {});
    }
    return *this;
}

}  // namespace Engine
