/*
 * Looks its subscription up by id in a weakly held list, which may be gone.
 */
#include "Engine/Core/Connection.h"

namespace Engine {

void Connection::Disconnect()
{
    if (const auto list = list_.lock())
        list->Remove(id_);
    list_.reset();
}

bool Connection::Connected() const
{
    const auto list = list_.lock();
    return list && list->Contains(id_);
}

}  // namespace Engine
