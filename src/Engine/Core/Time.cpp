/*
 * Keeps the frame clocks in one static State that BeginFrame advances, and reads real time from
 * the injected clock or, without one, from a steady clock counting from its first use.
 */
#include "Engine/Core/Time.h"

#include <chrono>

namespace Engine {
namespace {

double SteadySecondsSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Time::State& Time::state()
{
    static State s;
    return s;
}

double Time::realtimeSinceStartup()
{
    const Clock& clock = state().clock;
    return clock ? clock() : SteadySecondsSinceStart();
}

void Time::BeginFrame(double unscaledDelta)
{
    State& s = state();
    s.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    // At a timeScale of 0.5, a 0.02 s frame moves game time by 0.01 s.
    s.deltaTime = static_cast<float>(unscaledDelta * s.timeScale);
    s.unscaledTime += unscaledDelta;
    s.time += unscaledDelta * s.timeScale;
    ++s.frameCount;
    s.frameStartRealtime = realtimeSinceStartup();
}

void Time::SetClock(Clock clock) { state().clock = std::move(clock); }

void Time::Reset()
{
    // The clock source is carried over; everything else returns to its defaults.
    Clock clock = std::move(state().clock);
    state() = State{};
    state().clock = std::move(clock);
}

}  // namespace Engine
