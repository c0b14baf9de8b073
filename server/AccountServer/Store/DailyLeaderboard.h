#pragma once

#include "AccountServer/Store/DailyResult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::AccountServer {

// One place at the top of a day's board.
struct DailyEntry {
    std::int64_t rank = 0;
    std::string displayName;
    int displayScore = 0;
    double timeTaken = 0;
};

// A day's board as read at one moment: the first places in order, how many results the day has,
// and the reader's own standing (none when signed out or without a result that day).
struct DailyLeaderboard {
    std::int64_t total = 0;
    std::vector<DailyEntry> entries;
    std::optional<DailyStanding> own;
};

}  // namespace Korvel::AccountServer
