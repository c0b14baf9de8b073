/*
 * Queues callbacks and runs them in the order posted during the engine's EarlyUpdate phase.
 * Nothing here locks the queue, so Post has to be called on the thread that runs the frames.
 */
#include "Platform/Services/MainThreadCallbacks.h"

#include "Engine/Core/Application.h"

#include <utility>
#include <vector>

namespace Platform::Services {
namespace {

struct Queue {
    std::vector<std::function<void()>> pending;
    bool hooked = false;
};

Queue& queue()
{
    static Queue q;
    return q;
}

}  // namespace

void MainThreadCallbacks::Post(std::function<void()> callback)
{
    Queue& q = queue();
    // The hooks are added by the first Post only. hooked stays true after a reset, which empties
    // the queue but does not lead to a second registration.
    if (!q.hooked) {
        Engine::Application::AddFrameHook(Engine::FramePhase::EarlyUpdate, &MainThreadCallbacks::RunPending);
        Engine::Application::AddResetHook([] { queue().pending.clear(); });
        q.hooked = true;
    }
    q.pending.push_back(std::move(callback));
}

size_t MainThreadCallbacks::PendingCount() { return queue().pending.size(); }

void MainThreadCallbacks::RunPending()
{
    // Calls posted while these run wait for the next frame.
    const std::vector<std::function<void()>> due = std::exchange(queue().pending, {});
    for (const auto& callback : due)
        callback();
}

}  // namespace Platform::Services
