#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform::Services {

// The thread a desktop SDK stand-in answers on, the way a real SDK answers from threads of its
// own: tasks run one at a time, oldest first. The thread starts with the first task; tasks still
// waiting when the worker goes are dropped.
class SdkWorker {
public:
    SdkWorker() = default;
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    void Post(std::function<void()> task);
    // Returns once every task posted so far has run (tests and tools wait for answers with it).
    void WaitIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;  // a task is being run
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Platform::Services
