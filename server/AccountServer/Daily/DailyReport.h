#pragma once

#include <cstdint>

namespace Korvel::AccountServer {

// A daily result as a client sent it, before any check.
struct DailyReport {
    std::int64_t displayScore = 0;
    double timeTaken = 0;  // seconds
    std::int64_t hintsUsed = 0;
};

}  // namespace Korvel::AccountServer
