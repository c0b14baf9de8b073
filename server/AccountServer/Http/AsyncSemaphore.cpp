/*
 * Hands out a fixed number of units to coroutines. A released unit goes to the oldest waiter,
 * leaving available_ unchanged so that InUse still counts it, or back to available_ when nobody
 * waits. Waiters are resumed outside mutex_.
 */
#include "AccountServer/Http/AsyncSemaphore.h"

namespace Korvel::AccountServer {

std::size_t AsyncSemaphore::InUse() const
{
    std::lock_guard lock(mutex_);
    return units_ - available_;
}

void AsyncSemaphore::Release()
{
    std::unique_ptr<Waiter> next;
    {
        std::lock_guard lock(mutex_);
        if (waiters_.empty()) {
            ++available_;
            return;
        }
        // The unit passes straight to the oldest waiter.
        next = std::move(waiters_.front());
        waiters_.pop_front();
    }
    next->Resume();
}

void AsyncSemaphore::AbandonWaiters()
{
    std::deque<std::unique_ptr<Waiter>> waiters;
    {
        std::lock_guard lock(mutex_);
        waiters.swap(waiters_);
    }
    for (auto& waiter : waiters)
        waiter->Resume();
}

}  // namespace Korvel::AccountServer
