#include "Platform/Services/SdkWorker.h"

#include <emscripten/emscripten.h>

#include <set>
#include <utility>

namespace Platform::Services {
namespace {

// Workers with tasks posted, so that a call the browser makes after its worker went finds nothing.
std::set<SdkWorker*>& LiveWorkers()
{
    static std::set<SdkWorker*> workers;
    return workers;
}

}  // namespace

// The page has one thread: a task runs from the browser's event loop after the frame that posted
// it, the way a real SDK answers later.
SdkWorker::~SdkWorker()
{
    LiveWorkers().erase(this);
    tasks_.clear();
}

void SdkWorker::Post(std::function<void()> task)
{
    tasks_.push_back(std::move(task));
    LiveWorkers().insert(this);
    emscripten_async_call(
        [](void* self) {
            auto* worker = static_cast<SdkWorker*>(self);
            if (LiveWorkers().count(worker) != 0)
                worker->Run();
        },
        this, 0);
}

void SdkWorker::WaitIdle()
{
    while (!tasks_.empty())
        Run();
}

// Runs the oldest task, if any is left.
void SdkWorker::Run()
{
    if (tasks_.empty())
        return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    running_ = true;
    task();
    running_ = false;
}

}  // namespace Platform::Services
