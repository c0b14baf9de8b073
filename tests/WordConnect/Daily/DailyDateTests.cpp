/*
 * Pins down the calendar day that daily puzzles are keyed by: strict parsing of YYYY-MM-DD text,
 * the change of day by Vietnam's clock, stepping and counting days, ordering and weekdays. Parse
 * yields an optional, so the tests dereference it directly only for dates they know to be real.
 * Most checks go back through ToString, which makes text the common yardstick for the different
 * ways of making a day.
 */
#include "WordConnect/Daily/DailyDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace Vyn::WordConnect::Daily {
namespace {

using namespace std::chrono;

TEST(DailyDateTest, ParsesExactlyARealDayAndWritesItBack)
{
    // 1970-01-01 is the earliest day accepted, and 2000 is a leap year because 400 divides it.
    for (const std::string text : {"1970-01-01", "2024-02-29", "2026-12-31", "2000-02-29", "9999-12-31"}) {
        const std::optional<DailyDate> date = DailyDate::Parse(text);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->ToString(), text);
    }
    const DailyDate leapDay = *DailyDate::Parse("2028-02-29");
    EXPECT_EQ(leapDay.Year(), 2028);
    EXPECT_EQ(leapDay.Month(), 2u);
    EXPECT_EQ(leapDay.Day(), 29u);
}

TEST(DailyDateTest, RefusesEverythingButARealDayInTheFixedForm)
{
    // Several of these would get past a lenient number parser: a sign, a space or newline at
    // either end, a missing zero, a full-width digit. 1900 is divisible by 100 but not by 400, so
    // it has no 29 February. 1969-12-31 is a real day, but it lies before the first one allowed.
    for (const std::string text : {"", "2026-02-30", "2025-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31",
                                   "2026-04-00", "2026-4-01", "2026-04-1", "26-04-01", "2026/04/01", "2026-04-01 ",
                                   " 2026-04-01", "2026-04-01T00:00", "+026-04-01", "2026-0a-01", "２026-04-01",
                                   "1969-12-31", "0000-01-01", "20260401", "2026-04-01\n"})
        EXPECT_FALSE(DailyDate::Parse(text)) << text;
}

TEST(DailyDateTest, TheDayInVietnamTurnsAtFiveInTheAfternoonUtc)
{
    // Vietnam is seven hours ahead of UTC, so its midnight is 17:00 UTC: one millisecond earlier
    // still gives the 31st, and 17:00 sharp gives 1 January.
    const sys_days utcDay = sys_days(2026y / December / 31);
    EXPECT_EQ(DailyDate::InVietnam(utcDay).ToString(), "2026-12-31");
    EXPECT_EQ(DailyDate::InVietnam(utcDay + 16h + 59min + 59s + 999ms).ToString(), "2026-12-31");
    EXPECT_EQ(DailyDate::InVietnam(utcDay + 17h).ToString(), "2027-01-01");
    EXPECT_EQ(DailyDate::InVietnam(utcDay - 7h).ToString(), "2026-12-31");
    EXPECT_EQ(DailyDate::InVietnam(utcDay - 7h - 1ms).ToString(), "2026-12-30");
    EXPECT_EQ(DailyDate::InVietnam(system_clock::time_point{}).ToString(), "1970-01-01");
}

TEST(DailyDateTest, StepsAndCountsDaysAcrossMonthsYearsAndLeapDays)
{
    EXPECT_EQ(DailyDate::Parse("2027-01-01")->Previous().ToString(), "2026-12-31");
    EXPECT_EQ(DailyDate::Parse("2028-03-01")->Previous().ToString(), "2028-02-29");
    EXPECT_EQ(DailyDate::Parse("2027-03-01")->Previous().ToString(), "2027-02-28");
    EXPECT_EQ(DailyDate::Parse("2028-02-28")->Next().ToString(), "2028-02-29");
    // 2028 has a 29 February, so the two New Year's days are 366 apart. The count is signed: an
    // earlier day gives a negative number.
    EXPECT_EQ(DailyDate::Parse("2029-01-01")->DaysSince(*DailyDate::Parse("2028-01-01")), 366);
    EXPECT_EQ(DailyDate::Parse("2026-12-24")->DaysSince(*DailyDate::Parse("2026-12-25")), -1);
    EXPECT_EQ(DailyDate::Parse("1970-01-02")->DaysSinceEpoch(), 1);
    EXPECT_EQ(DailyDate::FromDaysSinceEpoch(20'000).ToString(), "2024-10-04");
    EXPECT_EQ(DailyDate().ToString(), "1970-01-01");
}

TEST(DailyDateTest, OrdersByDayAndNamesTheWeekday)
{
    const DailyDate christmas = *DailyDate::Parse("2026-12-25");
    EXPECT_LT(christmas.Previous(), christmas);
    EXPECT_GT(christmas.Next(), christmas);
    EXPECT_EQ(christmas, *DailyDate::Parse("2026-12-25"));
    EXPECT_NE(christmas, christmas.Next());
    EXPECT_EQ(christmas.WeekdayFromMonday(), 4u);  // a Friday
    EXPECT_EQ(DailyDate::Parse("2026-12-28")->WeekdayFromMonday(), 0u);
}

}  // namespace
}  // namespace Vyn::WordConnect::Daily
