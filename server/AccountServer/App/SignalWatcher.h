#pragma once

#include <functional>
#include <thread>

namespace Korvel::AccountServer {

// Turns SIGTERM and SIGINT into a call on a thread of its own. Construct it before any other
// thread starts: it blocks both signals in the calling thread, and threads inherit the mask.
class SignalWatcher {
public:
    SignalWatcher();
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // Calls `onSignal` (once, with the signal's number) when a signal arrives.
    void Start(std::function<void(int signal)> onSignal);
    // Stops watching; returns once the watching thread has ended.
    void Close();

private:
    int signalFd_ = -1;
    int wakeFd_ = -1;
    std::thread thread_;
};

}  // namespace Korvel::AccountServer
