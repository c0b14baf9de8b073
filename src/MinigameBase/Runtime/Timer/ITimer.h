#pragma once

#include <chrono>

namespace Vyn::MinigameBase::Timer {

// A play timer that can be paused.
class ITimer {
public:
    using Duration = std::chrono::duration<double>;

    virtual ~ITimer() = default;
    virtual Duration TimePassed() const = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Vyn::MinigameBase::Timer
