#include "AccountServer/Auth/AttemptLimiter.h"

#include <algorithm>

namespace Korvel::AccountServer {
namespace {

// Ended windows are swept when the table grows past this, so memory follows the number of keys
// seen within one window, not since start-up.
constexpr std::size_t InitialPruneSize = 4096;

}  // namespace

AttemptLimiter::AttemptLimiter(int limit, std::int64_t windowSeconds)
    : limit_(limit), windowSeconds_(windowSeconds), pruneAt_(InitialPruneSize)
{
}

std::int64_t AttemptLimiter::Attempt(const std::string& key, std::int64_t now)
{
    std::lock_guard lock(mutex_);
    if (windows_.size() >= pruneAt_)
        ForgetEndedWindows(now);
    Window& window = windows_[key];
    if (window.attempts == 0 || now >= window.start + windowSeconds_)
        window = Window{now, 0};
    if (window.attempts >= limit_)
        return std::max<std::int64_t>(1, window.start + windowSeconds_ - now);
    ++window.attempts;
    return 0;
}

void AttemptLimiter::ForgetEndedWindows(std::int64_t now)
{
    std::erase_if(windows_, [&](const auto& entry) { return now >= entry.second.start + windowSeconds_; });
    pruneAt_ = std::max(InitialPruneSize, 2 * windows_.size());
}

}  // namespace Korvel::AccountServer
