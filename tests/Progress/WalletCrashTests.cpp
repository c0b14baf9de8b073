#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/CoinRules.h"
#include "Progress/Support/KilledChild.h"
#include "Progress/WalletStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <vector>

using namespace ProgressTest;
using namespace Korvel::WordConnect;

namespace {

// What the wallet holds after a number of steps of the child's fixed road: earn, buy a letter, a
// word and a clue hint, use one letter hint up (a level ending), and again.
struct WalletState {
    int64_t earned = 0;
    int64_t spent = 0;
    HintCredits hints;
    bool operator==(const WalletState&) const = default;
};

constexpr int64_t earning = 200;
constexpr HintKind bought[] = {HintKind::Letter, HintKind::Word, HintKind::Clue};

WalletState After(int64_t steps)
{
    WalletState state;
    for (int64_t step = 0; step < steps; ++step) {
        const int64_t phase = step % 5;
        if (phase == 0) {
            state.earned += earning;
        } else if (phase <= 3) {
            const HintKind kind = bought[phase - 1];
            state.spent += CoinRules::PriceOf(kind);
            ++state.hints.Of(kind);
        } else {
            --state.hints.letter;
        }
    }
    return state;
}

void Take(int64_t step)
{
    const int64_t phase = step % 5;
    if (phase == 0) {
        WalletStore::StageEarn(earning);
        WalletStore::Save();
    } else if (phase <= 3) {
        if (!WalletStore::Buy(bought[phase - 1]))
            ::_exit(4);
    } else {
        if (!WalletStore::UseCredit(HintKind::Letter))
            ::_exit(5);
        WalletStore::CommitUsedCredits();
    }
}

WalletState Observe()
{
    WalletState state;
    for (const DeviceCoins& device : WalletStore::Coins().devices) {
        state.earned += device.earned;
        state.spent += device.spent;
    }
    state.hints = WalletStore::Snapshot().hints;
    return state;
}

// Goes on from the stored wallet forever, reporting each step once its save has returned.
[[noreturn]] void RunChild(int reportFd, int64_t steps)
{
    try {
        ProgressStore::Initialize();
        for (;; ++steps) {
            Take(steps);
            const int64_t done = steps + 1;
            if (::write(reportFd, &done, sizeof done) != sizeof done)
                ::_exit(3);
        }
    } catch (...) {
        ::_exit(2);
    }
}

class WalletCrashTest : public ProgressStoreTest {
protected:
    // Starts a child on the store from `steps` and kills it after `delay`; returns the last step
    // it reported done, or `steps` when it reported none.
    int64_t RunAndKill(int64_t steps, std::chrono::microseconds delay)
    {
        Restart();
        const std::vector<int64_t> reported =
            ProgressTest::RunAndKill<int64_t>([steps](int reportFd) { RunChild(reportFd, steps); }, delay);
        return reported.empty() ? steps : reported.back();
    }
};

// After every kill the wallet holds the state of the last step reported saved or of the one
// under way: coins are never spent without their hint, nor a hint had without its coins.
TEST_F(WalletCrashTest, AKilledPurchaseLeavesBothTheCoinsAndTheHintOrNeither)
{
    constexpr int kills = 150;
    std::mt19937 random(20240611);
    // Long enough for a few durable saves (each flushes the WAL and the database) on a busy machine.
    std::uniform_int_distribution<int> delayMicroseconds(0, 40'000);
    int64_t steps = 0;
    int killedMidSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int64_t saved = RunAndKill(steps, std::chrono::microseconds(delayMicroseconds(random)));
        Restart();
        Engine::LogCapture log;
        ProgressStore::Initialize();
        const WalletState found = Observe();
        const bool underWay = found == After(saved + 1);
        ASSERT_TRUE(found == After(saved) || underWay)
            << "kill " << kill << " after step " << saved << ": earned " << found.earned << ", spent " << found.spent
            << ", hints " << found.hints.letter << "/" << found.hints.word << "/" << found.hints.clue;
        ASSERT_FALSE(ProgressStore::StorageCorrupted()) << "kill " << kill;
        ASSERT_TRUE(log.Entries().empty()) << "kill " << kill << ": " << log.Entries().front().message;
        killedMidSave += underWay ? 1 : 0;
        steps = underWay ? saved + 1 : saved;
    }
    // Some kills came after saves, so the states checked were not all the first one. How many
    // depends on the machine's speed (under the sanitizers on a busy machine, a start alone can
    // outlast the delay), so no more is asked.
    EXPECT_GT(steps, 0);
    RecordProperty("killedMidSave", killedMidSave);
    RecordProperty("steps", static_cast<int>(steps));
}

}  // namespace
