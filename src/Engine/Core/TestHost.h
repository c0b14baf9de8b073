#pragma once

#include <cstdint>

namespace Engine {

// Runs the engine without a window: a manual real-time clock, frames stepped on demand, a seeded
// random source, a screen of the given size without insets. Everything the engine holds is
// destroyed when the host goes.
class TestHost {
public:
    static constexpr float defaultFrameSeconds = 1.0f / 60.0f;

    explicit TestHost(int screenWidth = 720, int screenHeight = 1280, uint32_t seed = 1);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // One frame that lasted `seconds` of real time.
    void Step(float seconds = defaultFrameSeconds);
    void StepFrames(int frames, float seconds = defaultFrameSeconds);
    // Frames of `frameSeconds` until `seconds` of real time have passed.
    void StepSeconds(float seconds, float frameSeconds = defaultFrameSeconds);
    // Moves the real-time clock without running a frame.
    void AdvanceRealTime(double seconds) { now_ += seconds; }
    double now() const { return now_; }

private:
    double now_ = 0.0;
};

}  // namespace Engine
