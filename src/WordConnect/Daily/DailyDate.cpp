/*
 * Represents a calendar day as a count of days since the start of 1970. Parsing and the conversion
 * from an instant both reduce to that count, and the calendar fields, weekday and text are
 * computed from it on demand.
 */
#include "WordConnect/Daily/DailyDate.h"

#include <cstdio>

namespace Vyn::WordConnect::Daily {
namespace {

using namespace std::chrono;

// Keeps parsed day counts from being negative.
constexpr int firstYear = 1970;
constexpr int lastYear = 9999;

// The digits of text[from, from + count), or none when any of them is not a digit.
std::optional<int> Digits(std::string_view text, size_t from, size_t count)
{
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DailyDate> DailyDate::Parse(std::string_view text)
{
    // Checked first, because Digits reads its positions without a bounds check.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    if (!year || !month || !day || *year < firstYear || *year > lastYear)
        return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // Rejects what has the right shape but is no real day, such as day 30 of month 2.
    if (!date.ok())
        return std::nullopt;
    return DailyDate(static_cast<int>(sys_days(date).time_since_epoch().count()));
}

DailyDate DailyDate::InVietnam(system_clock::time_point instant)
{
    // The offset is added before rounding, so the day changes at Vietnam's midnight. floor rounds
    // down even before 1970, where a plain cast would round towards zero.
    return DailyDate(static_cast<int>(floor<days>(instant + VietnamOffset).time_since_epoch().count()));
}

DailyDate DailyDate::FromDaysSinceEpoch(int days) { return DailyDate(days); }

year_month_day DailyDate::Calendar() const { return year_month_day(sys_days(days(days_))); }

int DailyDate::Year() const { return static_cast<int>(Calendar().year()); }

unsigned DailyDate::Month() const { return static_cast<unsigned>(Calendar().month()); }

unsigned DailyDate::Day() const { return static_cast<unsigned>(Calendar().day()); }

// The library counts from Sunday as 0; adding 6 modulo 7 turns Monday's 1 into 0 and Sunday's 0
// into 6.
unsigned DailyDate::WeekdayFromMonday() const { return (weekday(sys_days(days(days_))).c_encoding() + 6) % 7; }

std::string DailyDate::ToString() const
{
    char text[16];
    // Zero padding gives the ten-character form that Parse accepts.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", Year(), Month(), Day());
    return text;
}

}  // namespace Vyn::WordConnect::Daily
