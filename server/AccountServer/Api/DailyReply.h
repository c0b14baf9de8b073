#pragma once

#include "AccountServer/Store/DailyLeaderboard.h"
#include "AccountServer/Store/DailyResult.h"

#include <string>

namespace Korvel::AccountServer {

// The reply bodies of the daily routes as JSON text; `date` is the day as "YYYY-MM-DD".
class DailyReply {
public:
    // {"date","displayScore","timeTaken","hintsUsed","rank","best"}: the kept result.
    static std::string Submission(const std::string& date, const DailySubmission& submission);
    // {"date","total","entries":[{"rank","displayName","displayScore","timeTaken"}],
    // "own":{"rank","displayScore","timeTaken"} or null}.
    static std::string Leaderboard(const std::string& date, const DailyLeaderboard& board);
};

}  // namespace Korvel::AccountServer
