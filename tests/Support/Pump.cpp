/*
 * Alternates zero-length frames with short sleeps until the condition holds or a deadline on the
 * monotonic clock passes.
 */
#include "Support/Pump.h"

#include <chrono>
#include <thread>

namespace TestSupport {

bool PumpUntil(Engine::TestHost& host, const std::function<bool()>& done, double wallSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested first, so one that already holds steps no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        host.Step(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace TestSupport
