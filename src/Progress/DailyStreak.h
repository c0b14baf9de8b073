#pragma once

#include <cstdint>

namespace Korvel::WordConnect {

// The daily puzzles a profile completed in a row: the last such day (days since 1970-01-01, the
// calendar day in Vietnam) and how many days up to it, that one included. No streak is {0, 0}.
struct DailyStreak {
    int32_t day = 0;
    int32_t length = 0;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("day", self.day);
        visit("length", self.length);
    }

    bool operator==(const DailyStreak&) const = default;
};

}  // namespace Korvel::WordConnect
