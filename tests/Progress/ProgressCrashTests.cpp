#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/Support/KilledChild.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

using namespace ProgressTest;

namespace {

// The child walks a fixed road of saved states: from the guest into account 1 with five levels
// from the cloud, then one more level per step up to 60, then into the next account.
struct SavedState {
    int32_t account = 0;  // 0: the guest
    int32_t completed = 0;
    bool operator==(const SavedState&) const = default;
};

std::string AccountId(int32_t account)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012x", static_cast<unsigned>(account));
    return id;
}

float ScoreFor(int level) { return static_cast<float>(level % 3 + 1) / 3.0f; }

constexpr int32_t cloudLevels = 5;

ProgressData Cloud()
{
    ProgressData cloud;
    for (int level = 1; level <= cloudLevels; ++level)
        cloud.levels.push_back({level, ScoreFor(level), true});
    return cloud;
}

SavedState Next(const SavedState& state)
{
    if (state.account == 0 || state.completed == 60)
        return {state.account + 1, cloudLevels};
    return {state.account, state.completed + 1};
}

void Advance(const SavedState& state)
{
    const SavedState next = Next(state);
    if (next.account != state.account)
        ProgressStore::SelectProfile(AccountId(next.account), Cloud(), false);
    else
        ProgressStore::CompleteLevel(next.completed, ScoreFor(next.completed));
}

SavedState Observe()
{
    const std::string& id = ProgressStore::ProfileId();
    const int32_t account = id == "guest" ? 0 : static_cast<int32_t>(std::stoul(id.substr(24), nullptr, 16));
    return {account, CompletedCount(ProgressStore::Snapshot())};
}

bool HoldsExactly(const ProgressData& record, int32_t completed)
{
    for (int i = 0; i < static_cast<int>(record.levels.size()); ++i) {
        const bool done = i < completed;
        if (record.levels[i] != LevelProgress{i + 1, done ? ScoreFor(i + 1) : 0.0f, done})
            return false;
    }
    return true;
}

// Records and saves forever, reporting each state once its save has returned.
[[noreturn]] void RunChild(int reportFd)
{
    try {
        ProgressStore::Initialize();
        SavedState state = Observe();
        for (;;) {
            Advance(state);
            state = Next(state);
            if (::write(reportFd, &state, sizeof state) != sizeof state)
                ::_exit(3);
        }
    } catch (...) {
        ::_exit(2);
    }
}

class ProgressCrashTest : public ProgressStoreTest {
protected:
    // Starts a child on the store and kills it after `delay`; returns the states it reported, in order.
    std::vector<SavedState> RunAndKill(std::chrono::microseconds delay)
    {
        Restart();
        return ProgressTest::RunAndKill<SavedState>(RunChild, delay);
    }
};

// After every kill the store opens sound and holds the last record reported saved, or the one
// whose save was under way: never a mixture of the two, never damage.
TEST_F(ProgressCrashTest, AKilledProcessLeavesTheLastSavedRecord)
{
    constexpr int kills = 300;
    std::mt19937 random(20310504);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25'000);
    SavedState verified;
    int killedMidSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::vector<SavedState> reported = RunAndKill(std::chrono::microseconds(delayMicroseconds(random)));
        const SavedState saved = reported.empty() ? verified : reported.back();

        Restart();
        Engine::LogCapture log;
        ProgressStore::Initialize();
        const SavedState found = Observe();
        ASSERT_TRUE(found == saved || found == Next(saved))
            << "kill " << kill << ": found account " << found.account << " with " << found.completed
            << " levels after account " << saved.account << " with " << saved.completed;
        ASSERT_TRUE(HoldsExactly(ProgressStore::Snapshot(), found.completed)) << "kill " << kill;
        ASSERT_FALSE(ProgressStore::StorageCorrupted()) << "kill " << kill;
        ASSERT_FALSE(Platform::PlayerPrefs::Shared().Damaged()) << "kill " << kill;
        ASSERT_TRUE(log.Entries().empty()) << "kill " << kill << ": " << log.Entries().front().message;
        killedMidSave += found == saved ? 0 : 1;
        verified = found;
    }
    EXPECT_GT(verified.account, 0);
    RecordProperty("killedMidSave", killedMidSave);
    RecordProperty("accountsReached", verified.account);
}

// The write-ahead log holds one save at most: deleting it after a kill loses that save at most.
// Should the kill have come in the middle of moving the log into the database, what is left is
// found damaged, never taken for progress, and this device's last-good copy holds the save.
TEST_F(ProgressCrashTest, DeletingTheWalAfterAKillLosesAtMostTheLastSave)
{
    constexpr int kills = 60;
    std::mt19937 random(20310505);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25'000);
    const std::filesystem::path wal = folder() / (std::string(Platform::PlayerPrefs::databaseFileName) + "-wal");
    std::vector<SavedState> saved{SavedState{}};  // as the store holds them, oldest first
    int restored = 0;
    int lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        for (const SavedState& state : RunAndKill(std::chrono::microseconds(delayMicroseconds(random))))
            saved.push_back(state);
        std::filesystem::remove(wal);

        Restart();
        Engine::LogCapture log;
        ProgressStore::Initialize();
        if (ProgressStore::StorageCorrupted()) {
            ASSERT_TRUE(ProgressStore::RestoreLastGood()) << "kill " << kill;
            ++restored;
        }
        const SavedState found = Observe();
        const SavedState last = saved.back();
        const SavedState before = saved.size() > 1 ? saved[saved.size() - 2] : last;
        ASSERT_TRUE(found == before || found == last || found == Next(last))
            << "kill " << kill << ": found account " << found.account << " with " << found.completed
            << " levels after account " << last.account << " with " << last.completed;
        ASSERT_TRUE(HoldsExactly(ProgressStore::Snapshot(), found.completed)) << "kill " << kill;
        if (found == Next(last))
            saved.push_back(found);
        else if (found == before && !(found == last)) {
            saved.pop_back();
            ++lost;
        }
    }
    RecordProperty("restoredFromLastGood", restored);
    RecordProperty("lostTheLastSave", lost);
}

}  // namespace
