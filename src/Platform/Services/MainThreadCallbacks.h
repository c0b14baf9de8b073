#pragma once

#include <cstddef>
#include <functional>

namespace Platform::Services {

// Hands SDK results to the game on the main thread at the start of the next frame, the way the
// platform SDKs deliver their callbacks. Pending calls are dropped when the engine resets.
class MainThreadCallbacks {
public:
    static void Post(std::function<void()> callback);
    static size_t PendingCount();

private:
    static void RunPending();
};

}  // namespace Platform::Services
