#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Korvel::WordConnect {

// The hand-off from SDK threads to the main thread: any thread may add an action; the main thread
// takes them all, oldest first, and runs them.
class CallbackQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);
    std::vector<Action> TakeAll();

private:
    std::mutex mutex_;
    std::vector<Action> actions_;
};

}  // namespace Korvel::WordConnect
