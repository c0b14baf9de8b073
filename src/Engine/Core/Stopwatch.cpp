/*
 * Adds up running intervals: finished ones sit in accumulated_, and the current one is the clock's
 * distance from startedAt_, folded in by Stop.
 */
#include "Engine/Core/Stopwatch.h"

#include "Engine/Core/Time.h"

namespace Engine {

void Stopwatch::Start()
{
    // Starting while already running must not move startedAt_, or the time measured since then
    // would be lost.
    if (running_)
        return;
    running_ = true;
    startedAt_ = Time::realtimeSinceStartup();
}

void Stopwatch::Stop()
{
    if (!running_)
        return;
    accumulated_ += Time::realtimeSinceStartup() - startedAt_;
    running_ = false;
}

void Stopwatch::Reset()
{
    running_ = false;
    accumulated_ = 0.0;
}

void Stopwatch::Restart()
{
    Reset();
    Start();
}

void Stopwatch::RestartFrom(double elapsedSeconds)
{
    Reset();
    accumulated_ = elapsedSeconds;
    Start();
}

double Stopwatch::ElapsedSeconds() const
{
    return running_ ? accumulated_ + (Time::realtimeSinceStartup() - startedAt_) : accumulated_;
}

int64_t Stopwatch::ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000.0); }

}  // namespace Engine
