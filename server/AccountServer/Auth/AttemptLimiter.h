#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Korvel::AccountServer {

// Counts attempts per key in fixed windows: at most `limit` attempts per key and window.
class AttemptLimiter {
public:
    AttemptLimiter(int limit, std::int64_t windowSeconds);

    // Counts one attempt of `key` at `now`. Returns 0 when it is allowed, otherwise the seconds
    // until the key's window ends.
    std::int64_t Attempt(const std::string& key, std::int64_t now);

private:
    struct Window {
        std::int64_t start = 0;
        int attempts = 0;
    };

    void ForgetEndedWindows(std::int64_t now);

    const int limit_;
    const std::int64_t windowSeconds_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
    std::size_t pruneAt_;
};

}  // namespace Korvel::AccountServer
