#pragma once

#include "Progress/DailyStreak.h"

#include <cstdint>
#include <string_view>

namespace Korvel::WordConnect {

// The pure rules of a daily streak, shared by the game and the account service. Copies of one
// profile's streak merge to the one that reaches the later day (the longer run on the same day),
// so merging in any order and any number of times gives the same streak.
class DailyStreakRules {
public:
    // The message of the std::invalid_argument that Normalize (and Merge through it) throws.
    static constexpr std::string_view InvalidStreak = "Invalid streak";

    DailyStreakRules() = delete;

    // A streak without a day ({0, 0}) or one whose run fits in the days since 1970-01-01; a
    // negative day or length, or a longer run, fails with InvalidStreak.
    static DailyStreak Normalize(const DailyStreak& streak);
    static DailyStreak Merge(const DailyStreak& left, const DailyStreak& right);
    // The streak once the puzzle of `day` is completed: a replay (the same day, or an earlier one)
    // changes nothing, the next day lengthens the run, a later one starts a new run.
    static DailyStreak Complete(const DailyStreak& streak, int32_t day);
    // The length shown on `today`: the run goes on while its last day is today or yesterday, and
    // a missed day ends it.
    static int32_t Current(const DailyStreak& streak, int32_t today);
};

}  // namespace Korvel::WordConnect
