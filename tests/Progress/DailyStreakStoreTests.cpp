/*
 * Checks that the daily streak is stored per profile, outlives restarts, merges with other copies
 * and is left alone when its stored form is damaged. The tests go through ProgressStore to start
 * the store and switch profiles, and through DailyStreakStore to change and read the streak.
 * Initialize has to follow every Restart before the streak is used again.
 */
#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/DailyStreakRules.h"
#include "Progress/DailyStreakStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgressTest;
using namespace Korvel::WordConnect;

namespace {

constexpr int32_t firstDay = 20812;

// Each day played on a later start of the app: the run is kept across starts, a replay changes
// nothing, a missed day starts again from one.
TEST_F(ProgressStoreTest, TheStreakIsKeptAcrossStartsAndAReplayChangesNothing)
{
    // Each pair is a day and the run length expected after playing it. Day firstDay + 3 is left
    // out, so firstDay + 4 counts as 1 again.
    const std::vector<std::pair<int32_t, int32_t>> days{{firstDay, 1}, {firstDay + 1, 2}, {firstDay + 2, 3}, {firstDay + 4, 1}};
    for (const auto& [day, length] : days) {
        ProgressStore::Initialize();
        DailyStreakStore::Complete(day);
        EXPECT_EQ(DailyStreakStore::Current(day), length) << day - firstDay;
        Restart();
    }
    ProgressStore::Initialize();
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{firstDay + 4, 1}));
    DailyStreakStore::Complete(firstDay + 4);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{firstDay + 4, 1}));
    // The last day played is firstDay + 4, so on firstDay + 6 a whole day has been missed and the
    // current streak is 0, although the snapshot still holds the old run.
    EXPECT_EQ(DailyStreakStore::Current(firstDay + 6), 0);
    EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(ProgressData{})) << "the levels' progress is not touched";
}

// Signing in from the guest carries the guest's streak into the account's; the cloud's copy
// merges in, and a broken one changes nothing.
TEST_F(ProgressStoreTest, TheStreakFollowsTheProfileAndMergesTheCloudsCopy)
{
    ProgressStore::Initialize();
    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    DailyStreakStore::Complete(firstDay);
    ProgressStore::UseGuest();
    EXPECT_EQ(DailyStreakStore::Snapshot(), DailyStreak{});
    DailyStreakStore::Complete(firstDay + 1);
    DailyStreakStore::Complete(firstDay + 2);

    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    // The account held {firstDay, 1} and the guest {firstDay + 2, 2}. The run that reaches
    // furthest wins; the two are not joined into a run of 3.
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{firstDay + 2, 2}));
    EXPECT_FALSE(Prefs().HasKey(DailyStreakStore::StreakKey("guest")));

    // This copy reaches one day further than the stored run, so it replaces it. The refused copy
    // below must leave no trace, which is checked after a restart.
    DailyStreakStore::MergeCloud({firstDay + 3, 5});
    EXPECT_THROW(DailyStreakStore::MergeCloud({firstDay, -2}), std::invalid_argument);
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{firstDay + 3, 5}));
}

TEST_F(ProgressStoreTest, ADamagedStreakQuarantinesTheStoreAndStaysAsItWas)
{
    // A run of 9 days ending on day 3 would have begun on day 3 - 9 + 1 = -5, so it cannot be.
    const std::string stored = R"({"day":3,"length":9})";
    StoreBeforeStart(DailyStreakStore::StreakKey("guest"), stored);
    Engine::LogCapture quiet;
    ProgressStore::Initialize();
    EXPECT_EQ(DailyStreakStore::Snapshot(), DailyStreak{});
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::CorruptedKeys(), std::vector<std::string>{DailyStreakStore::StreakKey("guest")});
    // While the store is quarantined, completing a day changes neither the streak in memory nor
    // the damaged text, which stays available as it was found.
    DailyStreakStore::Complete(firstDay);
    EXPECT_EQ(DailyStreakStore::Snapshot(), DailyStreak{});
    EXPECT_EQ(Prefs().GetString(DailyStreakStore::StreakKey("guest")), stored);
}

}  // namespace
