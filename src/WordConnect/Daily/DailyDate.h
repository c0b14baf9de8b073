#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Vyn::WordConnect::Daily {

// A calendar day of the proleptic Gregorian calendar, the key of one daily puzzle.
class DailyDate {
public:
    // 1970-01-01.
    DailyDate() = default;

    // Vietnam keeps UTC+7 all year (no daylight saving time).
    static constexpr std::chrono::hours VietnamOffset{7};

    // Exactly "YYYY-MM-DD" naming a real day of the years 1970 to 9999; anything else is none.
    static std::optional<DailyDate> Parse(std::string_view text);
    // The calendar day at UTC+7 at that instant.
    static DailyDate InVietnam(std::chrono::system_clock::time_point instant);
    // The day `days` after 1970-01-01.
    static DailyDate FromDaysSinceEpoch(int days);

    int Year() const;
    unsigned Month() const;
    unsigned Day() const;
    // Monday 0 to Sunday 6.
    unsigned WeekdayFromMonday() const;
    int DaysSinceEpoch() const { return days_; }

    // "YYYY-MM-DD".
    std::string ToString() const;
    DailyDate Previous() const { return DailyDate(days_ - 1); }
    DailyDate Next() const { return DailyDate(days_ + 1); }
    // Days from `earlier` to this day; negative when `earlier` lies after it.
    int DaysSince(DailyDate earlier) const { return days_ - earlier.days_; }

    auto operator<=>(const DailyDate&) const = default;

private:
    explicit DailyDate(int days) : days_(days) {}

    std::chrono::year_month_day Calendar() const;

    int days_ = 0;  // since 1970-01-01
};

}  // namespace Vyn::WordConnect::Daily
