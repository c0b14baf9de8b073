/*
 * One thread takes tasks from a queue that it shares with its callers, together with two flags,
 * under mutex_. Post wakes it through wake_, and Run signals idle_ after each task, which is what
 * WaitIdle sleeps on. The mutex is free while a task runs, so a task may itself call Post.
 */
#include "Platform/Services/SdkWorker.h"

#include <utility>

namespace Platform::Services {

SdkWorker::~SdkWorker()
{
    // Declared outside the lock so that what the dropped tasks captured is destroyed with mutex_
    // free.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SdkWorker::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (!thread_.joinable())
            thread_ = std::thread(&SdkWorker::Run, this);
    }
    wake_.notify_one();
}

void SdkWorker::WaitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void SdkWorker::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_)
            break;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        task();
        task = nullptr;  // what it captured goes on this thread, before the worker reads as idle
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    running_ = false;
    idle_.notify_all();
}

}  // namespace Platform::Services
