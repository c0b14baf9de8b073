#pragma once

#include <cstdint>
#include <string>

namespace Korvel::WordConnect {

// A finished daily puzzle as the account service takes it: its date ("YYYY-MM-DD"), the points
// earned, the seconds it took and the hints used.
struct DailyResult {
    std::string date;
    int32_t displayScore = 0;
    double timeTaken = 0.0;
    int32_t hintsUsed = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("date", self.date);
        visit("displayScore", self.displayScore);
        visit("timeTaken", self.timeTaken);
        visit("hintsUsed", self.hintsUsed);
    }

    // Higher score first, then the shorter time: the order of the leaderboard.
    bool BetterThan(const DailyResult& other) const
    {
        return displayScore != other.displayScore ? displayScore > other.displayScore : timeTaken < other.timeTaken;
    }

    bool operator==(const DailyResult&) const = default;
};

}  // namespace Korvel::WordConnect
