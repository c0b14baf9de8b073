#pragma once

#include <cstdint>

namespace Engine {

// Measures elapsed real time (the engine's real-time clock) while running.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    // Runs on from `elapsedSeconds` already measured (a measurement taken up again later).
    void RestartFrom(double elapsedSeconds);

    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;
    int64_t ElapsedMilliseconds() const;

private:
    bool running_ = false;
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
};

}  // namespace Engine
