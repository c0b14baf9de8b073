/*
 * Stores actions under a mutex and asks for a redraw after each one.
 */
#include "Runtime/CallbackQueue.h"

#include "Engine/Core/Redraw.h"

#include <utility>

namespace Korvel::WordConnect {

void CallbackQueue::Enqueue(Action action)
{
    {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    // Comes after the push, so the frame it requests finds the action.
    Engine::Redraw::RequestFromAnyThread();
}

std::vector<CallbackQueue::Action> CallbackQueue::TakeAll()
{
    std::lock_guard lock(mutex_);
    return std::exchange(actions_, {});
}

}  // namespace Korvel::WordConnect
