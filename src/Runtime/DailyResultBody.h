#pragma once

#include <cstdint>

namespace Korvel::WordConnect {

// Body of a daily result upload (the date is in the path).
struct DailyResultBody {
    int32_t displayScore = 0;
    double timeTaken = 0.0;
    int32_t hintsUsed = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("displayScore", self.displayScore);
        visit("timeTaken", self.timeTaken);
        visit("hintsUsed", self.hintsUsed);
    }
};

}  // namespace Korvel::WordConnect
