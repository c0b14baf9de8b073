/*
 * Records what a routine waits for at each co_await and decides whether that wait still holds. The
 * await_transform overloads fill in the promise's `wait` or `child` and return a Suspend, which
 * hands control back to the scheduler; it reads those fields to choose when to resume.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/Time.h"

namespace Engine {

bool RoutineWait::KeepWaiting() const
{
    // Checked first below, so a zero-second wait still lasts until the next frame and a predicate
    // isn't called in the frame its wait began.
    const bool sameFrame = Time::frameCount() <= frame;
    switch (kind) {
    case Kind::None: return false;
    case Kind::Frame: return sameFrame;
    case Kind::GameTime: return sameFrame || Time::timeAsDouble() < until;
    case Kind::RealTime: return sameFrame || Time::realtimeSinceStartup() < until;
    case Kind::Until: return sameFrame || !predicate();
    case Kind::While: return sameFrame || predicate();
    case Kind::Custom: return sameFrame || custom->keepWaiting();
    // StepFrame tests for this kind before it asks here, or the routine would resume too early.
    case Kind::EndOfFrame: return false;
    }
    return false;
}

namespace {

RoutineWait MakeWait(RoutineWait::Kind kind)
{
    RoutineWait wait;
    wait.kind = kind;
    wait.frame = Time::frameCount();
    return wait;
}

}  // namespace

using Promise = Routine::promise_type;

Routine::Suspend Promise::await_transform(NextFrame)
{
    // Sets two fields only: the scheduler cleared the predicate and the custom object before it
    // resumed the routine.
    wait.kind = RoutineWait::Kind::Frame;
    wait.frame = Time::frameCount();
    return {};
}

Routine::Suspend Promise::await_transform(WaitForEndOfFrame)
{
    wait = MakeWait(RoutineWait::Kind::EndOfFrame);
    return {};
}

Routine::Suspend Promise::await_transform(WaitForSeconds w)
{
    wait = MakeWait(RoutineWait::Kind::GameTime);
    wait.until = Time::timeAsDouble() + w.seconds;
    return {};
}

Routine::Suspend Promise::await_transform(WaitForSecondsRealtime w)
{
    wait = MakeWait(RoutineWait::Kind::RealTime);
    wait.until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}

Routine::Suspend Promise::await_transform(WaitUntil w)
{
    wait = MakeWait(RoutineWait::Kind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

Routine::Suspend Promise::await_transform(WaitWhile w)
{
    wait = MakeWait(RoutineWait::Kind::While);
    wait.predicate = std::move(w.predicate);
    return {};
}

Routine::Suspend Promise::await_transform(Routine nested)
{
    // No wait of its own: the scheduler takes `child`, now the owner of the nested frame, and runs
    // it at once. An empty nested routine gives a null child, and this one goes on at the next
    // StepFrame that reaches it.
    wait = RoutineWait{};
    child = nested.Release();
    return {};
}

Routine::Suspend Promise::await_transform(std::shared_ptr<const CustomYieldInstruction> instruction)
{
    wait = MakeWait(RoutineWait::Kind::Custom);
    wait.custom = std::move(instruction);
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        // Leaves the other routine empty, so that a frame is destroyed only once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

bool RoutineHandle::IsRunning() const
{
    // The handle doesn't keep the state alive; once the scheduler has dropped it, lock() gives
    // null and this reads false.
    auto state = state_.lock();
    return state && !state->stopped && !state->finished;
}

void RoutineHandle::Stop() const
{
    if (auto state = state_.lock())
        RoutineScheduler::Stop(state);
}

}  // namespace Engine
