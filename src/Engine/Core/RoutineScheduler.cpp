/*
 * Runs routines as stacks of coroutine frames, and delayed or repeating calls as timers, from one
 * shared state. Start runs a routine to its first wait; StepFrame and StepEndOfFrame then pass it
 * to Resume when that wait is over. Resume pushes nested routines and pops finished ones. Ended
 * routines stay in the list until StepFrame sweeps it or Reset clears it, so stopping one doesn't
 * disturb a walk over the list. NextDue gives the frame loop the earliest real time at which
 * something here can go on.
 */
#include "Engine/Core/RoutineScheduler.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace Engine {
namespace {

struct InvokeTimer {
    // Not owned, and read by StepInvokes until the timer is cancelled, so CancelInvokes must run
    // before the owner goes away.
    Behaviour* owner;
    Delegate<> call;
    double nextTime;
    // Game seconds between calls; zero or less means a single call.
    float repeatRate;
    bool cancelled = false;
};

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<InvokeTimer> invokes;
    bool hasFinished = false;
};

SchedulerState& scheduler()
{
    static SchedulerState s;
    return s;
}

void LogRoutineError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception.");
    }
}

// The next frame advances game time by the real time since the last one began, at the time
// scale; a stopped clock never reaches a game-time deadline alone.
double RealTimeOfGameTime(double gameTime)
{
    const double scale = Time::timeScale();
    if (scale <= 0.0)
        return std::numeric_limits<double>::infinity();
    // At scale 0.5, a deadline 2 game seconds away falls 4 real seconds after the frame's start. A
    // deadline already passed gives the frame's start itself.
    return Time::realtimeAtFrameStart() + std::max(0.0, gameTime - Time::timeAsDouble()) / scale;
}

double DueTime(const RoutineWait& wait)
{
    switch (wait.kind) {
    case RoutineWait::Kind::GameTime: return RealTimeOfGameTime(wait.until);
    case RoutineWait::Kind::RealTime: return wait.until;
    // The other kinds need a frame to run before they can end, so they count as due at once.
    default: return -std::numeric_limits<double>::infinity();
    }
}

void ClearWait(RoutineWait& wait)
{
    // Lets go of the predicate, and whatever it captured, before the routine goes on.
    wait.kind = RoutineWait::Kind::None;
    if (wait.predicate)
        wait.predicate = nullptr;
    wait.custom.reset();
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine)
{
    if (!routine.valid())
        return {};
    // The body hasn't run yet, as a routine starts suspended; on return `routine` destroys its
    // frame.
    if (!owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
        const std::string name = owner.gameObject() ? owner.gameObject()->name() : std::string("?");
        Log::Error("Routine couldn't be started because the object '" + name + "' is inactive.");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->stack.push_back(routine.Release());
    scheduler().routines.push_back(state);

    auto& owned = owner.routines_;
    // Entries of ended routines would pile up in a long-lived owner. They are swept only when a
    // vector of 32 or more is about to grow, which spreads the cost over many starts.
    if (owned.size() >= 32 && owned.size() == owned.capacity())
        owned.erase(std::remove_if(owned.begin(), owned.end(), [](const auto& w) { return w.expired(); }), owned.end());
    // Must come before Resume, so that a StopAll called in the routine's first stretch finds it.
    owned.push_back(state);

    Resume(state);  // runs to its first wait at once
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    // While this is set, Stop only marks the routine: destroying a frame that is still executing
    // is undefined. The frames are destroyed at the end of this method instead.
    state->running = true;
    while (!state->stopped) {
        Routine::Handle top = state->stack.back();
        ClearWait(top.promise().wait);
        top.resume();
        if (state->stopped)
            break;
        if (top.done()) {
            // An error ends only the routine that threw; one that waited on it goes on as after a
            // normal end.
            if (top.promise().error)
                LogRoutineError(top.promise().error);
            top.destroy();
            state->stack.pop_back();
            if (state->stack.empty()) {
                state->finished = true;
                scheduler().hasFinished = true;
                break;
            }
            continue;  // the routine that waited on it goes on at once
        }
        // When A awaits B, the stack becomes [A, B] and B runs at once; when B ends it is popped
        // and A resumes in the same call. The exchange clears `child`, so B isn't pushed again.
        if (Routine::Handle child = std::exchange(top.promise().child, {})) {
            state->stack.push_back(child);
            continue;
        }
        break;
    }
    state->running = false;
    if (state->stopped)
        DestroyFrames(*state);
}

void RoutineScheduler::DestroyFrames(RoutineState& state)
{
    // Innermost first, so a nested routine goes before the one that waits on it.
    while (!state.stack.empty()) {
        state.stack.back().destroy();
        state.stack.pop_back();
    }
    scheduler().hasFinished = true;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state)
{
    // Covers a null state from an expired weak pointer, and repeated stops.
    if (!state || state->stopped || state->finished)
        return;
    state->stopped = true;
    if (!state->running)
        DestroyFrames(*state);
}

void RoutineScheduler::StopAll(Behaviour& owner)
{
    // Moved out first: destroying a frame runs the destructors of its locals, which could start or
    // stop routines of this owner and change the list.
    const auto owned = std::move(owner.routines_);
    owner.routines_.clear();
    for (const auto& weak : owned)
        Stop(weak.lock());
}

void RoutineScheduler::StepFrame()
{
    auto& routines = scheduler().routines;
    const size_t count = routines.size();  // routines started during the step run from the next frame
    for (size_t i = 0; i < count; ++i) {
        const RoutineState& peek = *routines[i];
        if (peek.stopped || peek.finished)
            continue;
        // A routine neither stopped nor finished has at least one frame, and the innermost holds
        // the wait that counts.
        const RoutineWait& wait = peek.stack.back().promise().wait;
        if (wait.kind == RoutineWait::Kind::EndOfFrame || wait.KeepWaiting())
            continue;
        const std::shared_ptr<RoutineState> state = routines[i];  // Resume may grow the list
        Resume(state);
    }
    if (scheduler().hasFinished) {
        routines.erase(std::remove_if(routines.begin(), routines.end(),
                           [](const auto& s) { return s->stopped || s->finished; }),
            routines.end());
        scheduler().hasFinished = false;
    }
}

void RoutineScheduler::StepEndOfFrame()
{
    // Collected first, since resuming can grow the list. Each is resumed once, so a routine that
    // waits for the end of the frame again goes on in the next step.
    std::vector<std::shared_ptr<RoutineState>> due;
    for (const auto& state : scheduler().routines) {
        if (!state->stopped && !state->finished &&
            state->stack.back().promise().wait.kind == RoutineWait::Kind::EndOfFrame)
            due.push_back(state);
    }
    for (const auto& state : due) {
        // One resumed earlier in this loop may have stopped it.
        if (!state->stopped && !state->finished)
            Resume(state);
    }
}

void RoutineScheduler::AddInvoke(Behaviour& owner, Delegate<> call, float delay, float repeatRate)
{
    scheduler().invokes.push_back({&owner, std::move(call), Time::timeAsDouble() + delay, repeatRate});
}

void RoutineScheduler::CancelInvokes(Behaviour& owner)
{
    // Only marked, because this can be called from a timer while StepInvokes walks the list; the
    // entries are erased at the end of that walk.
    for (auto& timer : scheduler().invokes) {
        if (timer.owner == &owner)
            timer.cancelled = true;
    }
}

void RoutineScheduler::StepInvokes()
{
    auto& invokes = scheduler().invokes;
    const double now = Time::timeAsDouble();
    // The size is read each round, so a timer added by a call runs in this same pass if it is
    // already due, as with a delay of 0.
    for (size_t i = 0; i < invokes.size(); ++i) {
        if (invokes[i].cancelled || now < invokes[i].nextTime)
            continue;
        // The timer keeps its time while the owner is inactive, so an overdue call comes once the
        // owner is active again.
        if (!invokes[i].owner->gameObject()->activeInHierarchy())
            continue;
        // Counts from the planned time, so repeats don't drift: a call planned for 1.0 at rate 0.5
        // but made at 1.1 comes next at 1.5. A late timer catches up by one call per pass.
        invokes[i].nextTime = invokes[i].repeatRate > 0 ? invokes[i].nextTime + invokes[i].repeatRate : now;
        if (invokes[i].repeatRate <= 0)
            invokes[i].cancelled = true;
        // The copy outlives a reallocation of the list. The timer is updated before the call
        // because the call may cancel it, and that mark must stand.
        const Delegate<> call = invokes[i].call;  // the call may add timers
        call();
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const auto& t) { return t.cancelled; }), invokes.end());
}

size_t RoutineScheduler::RunningCount()
{
    return static_cast<size_t>(std::count_if(scheduler().routines.begin(), scheduler().routines.end(),
        [](const auto& s) { return !s->stopped && !s->finished; }));
}

double RoutineScheduler::NextDue()
{
    // Stays infinite when nothing waits, which Redraw reads as never.
    double due = std::numeric_limits<double>::infinity();
    for (const auto& state : scheduler().routines) {
        if (!state->stopped && !state->finished)
            due = std::min(due, DueTime(state->stack.back().promise().wait));
    }
    for (const auto& timer : scheduler().invokes) {
        if (!timer.cancelled)
            due = std::min(due, RealTimeOfGameTime(timer.nextTime));
    }
    return due;
}

void RoutineScheduler::Reset()
{
    // Stopping destroys the frames of suspended routines before the list lets go of their states.
    for (const auto& state : scheduler().routines)
        Stop(state);
    scheduler().routines.clear();
    scheduler().invokes.clear();
    scheduler().hasFinished = false;
}

}  // namespace Engine
