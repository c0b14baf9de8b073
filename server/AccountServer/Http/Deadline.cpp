/*
 * Runs a movable timeout on one timer. ExpireAfter records the time and arms the timer only when
 * no wait is pending or the new time is earlier; otherwise the handler wakes at the old time,
 * compares the clock with the recorded one and sleeps on.
 */
#include "AccountServer/Http/Deadline.h"

namespace Korvel::AccountServer {

Deadline::Deadline(boost::asio::any_io_executor executor, std::function<void()> onExpiry)
    : state_(std::make_shared<State>(std::move(executor)))
{
    state_->onExpiry = std::move(onExpiry);
}

Deadline::~Deadline()
{
    // Cancelling cannot recall a handler that is already queued; the empty onExpiry makes it
    // return without calling into the destroyed owner.
    state_->onExpiry = nullptr;
    state_->timer.cancel();
}

void Deadline::ExpireAfter(std::chrono::steady_clock::duration wait)
{
    state_->expiry = std::chrono::steady_clock::now() + wait;
    if (!state_->waiting || state_->expiry < state_->timer.expiry())
        Arm(state_);
}

// The timer keeps running; its handler finds max() and ends the wait without arming again.
void Deadline::Never() { state_->expiry = std::chrono::steady_clock::time_point::max(); }

void Deadline::Arm(const std::shared_ptr<State>& state)
{
    state->timer.expires_at(state->expiry);  // cancels a wait in progress; its handler sees a newer generation
    state->waiting = true;
    const unsigned generation = ++state->generation;
    state->timer.async_wait([state, generation](const boost::system::error_code&) {
        if (generation != state->generation || !state->onExpiry)
            return;
        state->waiting = false;
        if (state->expiry == std::chrono::steady_clock::time_point::max())
            return;
        if (std::chrono::steady_clock::now() < state->expiry) {
            Arm(state);
            return;
        }
        state->onExpiry();
    });
}

}  // namespace Korvel::AccountServer
