#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::WordConnect {

// The reply of the leaderboard of one day: how many played it, the best results (score, then
// time, then the earlier one) and the caller's own place, none when signed out or not played.
struct DailyLeaderboard {
    struct Entry {
        int32_t rank = 0;
        std::string displayName;
        int32_t displayScore = 0;
        double timeTaken = 0.0;

        template <class Self, class Visit>
        static void Members(Self& self, Visit&& visit)
        {
            visit("rank", self.rank);
            visit("displayName", self.displayName);
            visit("displayScore", self.displayScore);
            visit("timeTaken", self.timeTaken);
        }
    };

    struct Own {
        int32_t rank = 0;
        int32_t displayScore = 0;
        double timeTaken = 0.0;

        template <class Self, class Visit>
        static void Members(Self& self, Visit&& visit)
        {
            visit("rank", self.rank);
            visit("displayScore", self.displayScore);
            visit("timeTaken", self.timeTaken);
        }
    };

    std::string date;
    int32_t total = 0;
    std::vector<Entry> entries;
    std::optional<Own> own;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("date", self.date);
        visit("total", self.total);
        visit("entries", self.entries);
        visit("own", self.own);
    }
};

}  // namespace Korvel::WordConnect
