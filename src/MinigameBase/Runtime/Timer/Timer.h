#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Stopwatch.h"
#include "MinigameBase/Runtime/Timer/ITimer.h"

namespace Vyn::MinigameBase::Timer {

// Counts real time from Begin; Stop and Pause keep the time reached, Resume counts on from it.
class Timer : public Engine::Behaviour, public ITimer {
public:
    ENGINE_COMPONENT(Timer)

    Duration TimePassed() const override { return Duration(_stopwatch.ElapsedSeconds()); }
    void Begin() override { _stopwatch.Restart(); }
    void Stop() override { _stopwatch.Stop(); }
    void Pause() override { _stopwatch.Stop(); }
    void Resume() override;

private:
    Engine::Stopwatch _stopwatch;
};

}  // namespace Vyn::MinigameBase::Timer
