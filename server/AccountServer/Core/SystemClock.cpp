/*
 * Reads the machine's wall clock as Unix time.
 */
#include "AccountServer/Core/SystemClock.h"

#include <chrono>

namespace Korvel::AccountServer {

std::int64_t SystemClock::NowSeconds() const
{
    using namespace std::chrono;
    // The cast drops the fraction: 12.9 seconds gives 12.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Korvel::AccountServer
