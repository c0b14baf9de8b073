/*
 * Merges explicit requests with the pending work of the registry, the scenes and the routine
 * scheduler into one due time. Other threads set only an atomic flag, because `requestedAt` is a
 * plain double.
 */
#include "Engine/Core/Redraw.h"

#include "Engine/Core/ObjectRegistry.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

struct RedrawState {
    double requestedAt = Redraw::never;
    std::atomic<bool> requestedFromThread{false};
    std::atomic<Redraw::Waker> waker{nullptr};
};

RedrawState& state()
{
    static RedrawState s;
    return s;
}

}  // namespace

// Minus infinity lies before any clock reading, so a later RequestAt can't postpone it.
void Redraw::Request() { state().requestedAt = -never; }

void Redraw::RequestAt(double realtime) { state().requestedAt = std::min(state().requestedAt, realtime); }

void Redraw::RequestFromAnyThread()
{
    // Set before the waker is called, so the woken loop finds the request.
    state().requestedFromThread = true;
    if (const Waker waker = state().waker.load())
        waker();
}

double Redraw::NextDue()
{
    const RedrawState& s = state();
    if (s.requestedFromThread || ObjectRegistry::HasPendingWork() || SceneManager::HasPendingLoads())
        return -never;
    return std::min(s.requestedAt, RoutineScheduler::NextDue());
}

bool Redraw::Needed() { return NextDue() <= Time::realtimeSinceStartup(); }

void Redraw::SetWaker(Waker waker) { state().waker = waker; }

void Redraw::BeginFrame()
{
    // Belongs before the frame's own work; requests made during the frame then survive for the
    // next one.
    state().requestedAt = never;
    state().requestedFromThread = false;
}

void Redraw::Reset() { BeginFrame(); }

}  // namespace Engine
