#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/DailyResultQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgressTest;
using namespace Korvel::WordConnect;

namespace {

DailyResult Result(const std::string& date, int32_t score, double seconds) { return {date, score, seconds, 1}; }

// A result made offline waits in the store across starts until it is taken off; a better replay
// of the same day replaces it, a worse one does not, and sending the first one leaves the better
// one queued meanwhile.
TEST_F(ProgressStoreTest, AQueuedResultSurvivesARestartAndOnlyItsBestOneWaits)
{
    ProgressStore::Initialize();
    const DailyResult first = Result("2026-12-24", 900, 80);
    DailyResultQueue::Enqueue(first);
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(DailyResultQueue::Pending(), std::vector<DailyResult>{first});

    const DailyResult faster = Result("2026-12-24", 900, 60);
    DailyResultQueue::Enqueue(Result("2026-12-24", 800, 30));
    DailyResultQueue::Enqueue(faster);
    DailyResultQueue::Enqueue(Result("2026-12-24", 900, 60.5));
    EXPECT_EQ(DailyResultQueue::Pending(), std::vector<DailyResult>{faster});
    DailyResultQueue::Remove(first);
    EXPECT_EQ(DailyResultQueue::Pending(), std::vector<DailyResult>{faster});
    DailyResultQueue::Remove(faster);
    Restart();
    ProgressStore::Initialize();
    EXPECT_TRUE(DailyResultQueue::Pending().empty());
}

TEST_F(ProgressStoreTest, TheQueueKeepsTheLatestWeekAndFollowsTheGuestIntoTheAccount)
{
    ProgressStore::Initialize();
    for (int day = 10; day <= 20; ++day)
        DailyResultQueue::Enqueue(Result("2026-12-" + std::to_string(day), 500 + day, 90));
    Engine::LogCapture quiet;
    DailyResultQueue::Enqueue(Result("", 100, 90));  // refused: no date
    std::vector<DailyResult> pending = DailyResultQueue::Pending();
    ASSERT_EQ(pending.size(), DailyResultQueue::MaxResults);
    EXPECT_EQ(pending.front().date, "2026-12-14");
    EXPECT_EQ(pending.back().date, "2026-12-20");

    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    EXPECT_EQ(DailyResultQueue::Pending(), pending);
    EXPECT_FALSE(Prefs().HasKey(DailyResultQueue::QueueKey("guest")));
    ProgressStore::UseGuest();
    EXPECT_TRUE(DailyResultQueue::Pending().empty());
}

}  // namespace
