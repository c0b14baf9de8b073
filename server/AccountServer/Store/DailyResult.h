#pragma once

#include <cstdint>

namespace Korvel::AccountServer {

// One account's result of one day's puzzle, as the game reports it.
struct DailyResult {
    int displayScore = 0;
    double timeTaken = 0;  // seconds
    int hintsUsed = 0;

    bool operator==(const DailyResult&) const = default;
};

// An account's kept result of a day and its place on that day's board, 1 being the first: by
// score (higher first), then time (lower first), then the earlier submission.
struct DailyStanding {
    DailyResult result;
    std::int64_t rank = 0;
};

// What a submission came to: the account's standing afterwards, and whether the submitted result
// is now the kept one (false when the kept one is better or the same).
struct DailySubmission {
    DailyStanding standing;
    bool best = false;
};

}  // namespace Korvel::AccountServer
