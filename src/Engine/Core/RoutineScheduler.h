#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

struct RoutineState {
    Behaviour* owner = nullptr;
    std::vector<Routine::Handle> stack;  // the routine and the nested routines it waits on
    bool stopped = false;
    bool running = false;
    bool finished = false;
};

// Runs the routines and repeating timers of all behaviours, once per frame.
class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAll(Behaviour& owner);

    static void StepFrame();
    static void StepEndOfFrame();

    static void AddInvoke(Behaviour& owner, Delegate<> call, float delay, float repeatRate);
    static void CancelInvokes(Behaviour& owner);
    static void StepInvokes();

    static size_t RunningCount();
    // The real time the next routine or timer can resume: -infinity for one that checks every
    // frame (a frame wait, a condition, a pending operation), infinity when none is waiting.
    static double NextDue();
    static void Reset();

private:
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void DestroyFrames(RoutineState& state);
};

}  // namespace Engine
