#include "Progress/DailyStreakRules.h"
#include "Progress/Support/ProgressTestRecords.h"

#include "Platform/Json.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Korvel::WordConnect;
using ProgressTest::InvalidArgumentMessage;

namespace {

constexpr int32_t firstDay = 20812;

// A week of play: three days in a row, a replay, a missed day, then a new run.
TEST(DailyStreakRules, DaysInARowCountAMissedDayEndsTheRunAndAReplayChangesNothing)
{
    struct Step {
        int32_t completed;
        DailyStreak after;
    };
    const std::vector<Step> week{
        {firstDay, {firstDay, 1}},
        {firstDay + 1, {firstDay + 1, 2}},
        {firstDay + 1, {firstDay + 1, 2}},  // the same day again
        {firstDay + 2, {firstDay + 2, 3}},
        {firstDay, {firstDay + 2, 3}},      // an earlier day
        {firstDay + 4, {firstDay + 4, 1}},  // the day before was missed
        {firstDay + 5, {firstDay + 5, 2}},
    };
    DailyStreak streak;
    for (const Step& step : week) {
        streak = DailyStreakRules::Complete(streak, step.completed);
        EXPECT_EQ(streak, step.after) << step.completed - firstDay;
    }
    EXPECT_EQ(DailyStreakRules::Current(streak, firstDay + 5), 2);
    EXPECT_EQ(DailyStreakRules::Current(streak, firstDay + 6), 2) << "today's puzzle can still keep it going";
    EXPECT_EQ(DailyStreakRules::Current(streak, firstDay + 7), 0) << "a whole day missed";
    EXPECT_EQ(DailyStreakRules::Current(DailyStreak{}, firstDay), 0);
}

// Two devices of one profile: copies meet in any order, any number of times, to the same streak.
TEST(DailyStreakRules, CopiesMergeToTheRunThatReachesFurthest)
{
    const DailyStreak phone{firstDay + 3, 4};
    const DailyStreak tablet{firstDay + 4, 1};  // played a day the phone had not synced yet
    const DailyStreak stale{firstDay + 3, 2};
    for (const auto& [a, b] : std::vector<std::pair<DailyStreak, DailyStreak>>{{phone, tablet}, {tablet, phone}})
        EXPECT_EQ(DailyStreakRules::Merge(a, b), tablet);
    EXPECT_EQ(DailyStreakRules::Merge(phone, stale), phone);
    EXPECT_EQ(DailyStreakRules::Merge(stale, phone), phone);
    EXPECT_EQ(DailyStreakRules::Merge(phone, phone), phone);
    EXPECT_EQ(DailyStreakRules::Merge(DailyStreak{}, phone), phone);
    EXPECT_EQ(Platform::Json::ToJson(phone), R"({"day":20815,"length":4})");
}

TEST(DailyStreakRules, RefusesARunThatCannotBe)
{
    for (const DailyStreak broken : {DailyStreak{-1, 1}, DailyStreak{firstDay, -1}, DailyStreak{3, 5}})
        EXPECT_EQ(InvalidArgumentMessage([&] { DailyStreakRules::Normalize(broken); }), DailyStreakRules::InvalidStreak)
            << Platform::Json::ToJson(broken);
    EXPECT_EQ(DailyStreakRules::Normalize({firstDay, 0}), DailyStreak{}) << "no run has no day";
    EXPECT_EQ(InvalidArgumentMessage([] { DailyStreakRules::Merge({firstDay, 2}, {0, 7}); }), DailyStreakRules::InvalidStreak);
}

}  // namespace
