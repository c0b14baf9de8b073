#pragma once

#include "AccountServer/Store/DailyResult.h"

#include <cstdint>

namespace Korvel::AccountServer {

// A day's kept result of an account as stored: with the number of the submission that set it,
// which orders equal results (the earlier first).
struct KeptDailyResult {
    DailyResult result;
    std::int64_t submission = 0;
};

}  // namespace Korvel::AccountServer
