#pragma once

#include <functional>

namespace Engine {

// The engine's clocks. Game time is scaled by timeScale and constant within a frame; real time is
// read live from one clock source, which a test host replaces with a manual one.
class Time {
public:
    using Clock = std::function<double()>;

    static float time() { return static_cast<float>(state().time); }
    static double timeAsDouble() { return state().time; }
    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
    static int frameCount() { return state().frameCount; }
    static double realtimeSinceStartup();
    // The real time the current (or last) frame began at.
    static double realtimeAtFrameStart() { return state().frameStartRealtime; }

    // Frame loop only: starts a frame that lasted `unscaledDelta` seconds of real time.
    static void BeginFrame(double unscaledDelta);
    // Replaces the real-time source (seconds since start-up); an empty clock restores the steady clock.
    static void SetClock(Clock clock);
    static void Reset();

private:
    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        int frameCount = 0;
        double frameStartRealtime = 0.0;
        Clock clock;
    };
    static State& state();
};

}  // namespace Engine
