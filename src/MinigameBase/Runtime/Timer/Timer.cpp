/*
 * Resumes the stopwatch from the time it reached, leaving a running one untouched.
 */
#include "MinigameBase/Runtime/Timer/Timer.h"

namespace Vyn::MinigameBase::Timer {

void Timer::Resume()
{
    if (!_stopwatch.IsRunning())
        _stopwatch.Start();
}

}  // namespace Vyn::MinigameBase::Timer
