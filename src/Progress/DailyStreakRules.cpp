/*
 * Checks, merges, extends and reads streaks without keeping any state. Each operation normalizes
 * its input first, so an impossible streak throws before it is used.
 */
#include "Progress/DailyStreakRules.h"

#include <stdexcept>
#include <string>
#include <tuple>

namespace Korvel::WordConnect {

DailyStreak DailyStreakRules::Normalize(const DailyStreak& streak)
{
    // Days count from 0, so a streak ending on day 4 can be at most 5 long.
    if (streak.day < 0 || streak.length < 0 || streak.length > streak.day + 1)
        throw std::invalid_argument(std::string(InvalidStreak));
    if (streak.length == 0)
        return {};
    return streak;
}

DailyStreak DailyStreakRules::Merge(const DailyStreak& left, const DailyStreak& right)
{
    const DailyStreak a = Normalize(left);
    const DailyStreak b = Normalize(right);
    // The later last day wins and length only breaks a tie: {10, 2} beats {9, 8}.
    return std::tie(a.day, a.length) < std::tie(b.day, b.length) ? b : a;
}

DailyStreak DailyStreakRules::Complete(const DailyStreak& streak, int32_t day)
{
    const DailyStreak current = Normalize(streak);
    // From {10, 3}, day 10 or earlier changes nothing, day 11 gives {11, 4} and day 12 starts over
    // with {12, 1}.
    if (current.length > 0 && day <= current.day)
        return current;
    if (current.length > 0 && day == current.day + 1)
        return {day, current.length + 1};
    return Normalize({day, 1});
}

int32_t DailyStreakRules::Current(const DailyStreak& streak, int32_t today)
{
    const DailyStreak current = Normalize(streak);
    // A streak that ended yesterday still counts, as today's puzzle may yet extend it: {10, 3}
    // gives 3 on day 11 and 0 on day 12.
    return current.length > 0 && today - current.day <= 1 ? current.length : 0;
}

}  // namespace Korvel::WordConnect
