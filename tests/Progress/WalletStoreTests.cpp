/*
 * Runs the wallet and the bonus words on the real progress store, from earning and buying to
 * profile changes, cloud merges and a damaged record. ProgressStore::Initialize has to come before
 * the wallet is used. Where a test is about what was kept, it calls Restart and Initialize again,
 * so that the values it reads come from storage and not from memory.
 */
#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/BonusWordStore.h"
#include "Progress/CoinRules.h"
#include "Progress/WalletRules.h"
#include "Progress/WalletStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ProgressTest;
using namespace Korvel::WordConnect;

namespace {

constexpr HintKind kinds[] = {HintKind::Letter, HintKind::Word, HintKind::Clue};

// StageEarn alone does not store the coins; the Save after it does, so they outlast a Restart.
void Earn(int64_t coins)
{
    WalletStore::StageEarn(coins);
    WalletStore::Save();
}

// Balance shows only the difference of earned and spent; this adds up the spent side over the
// devices.
int64_t Spent(const WalletData& wallet)
{
    int64_t spent = 0;
    for (const DeviceCoins& device : wallet.devices)
        spent += device.spent;
    return spent;
}

TEST_F(ProgressStoreTest, EachHintIsBoughtForItsPriceAndKeptWithTheCoinsSpent)
{
    ProgressStore::Initialize();
    // Each round begins and ends with a balance of 0, so no coins left from one kind can help to
    // pay for the next.
    for (const HintKind kind : kinds) {
        const int64_t price = CoinRules::PriceOf(kind);
        EXPECT_FALSE(WalletStore::Buy(kind));  // nothing to pay with
        Earn(price - 1);
        EXPECT_FALSE(WalletStore::Buy(kind));
        // A refused purchase, here one coin short, must change neither the coins nor the hints.
        EXPECT_EQ(WalletStore::Balance(), price - 1);
        EXPECT_EQ(WalletStore::Credits(kind), 0);
        Earn(1);
        EXPECT_TRUE(WalletStore::Buy(kind));
        EXPECT_EQ(WalletStore::Balance(), 0);
        EXPECT_EQ(WalletStore::Credits(kind), 1);
    }
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Snapshot().hints, (HintCredits{1, 1, 1}));
    // A balance of 0 would also fit a wallet that had lost everything, so the spent counter is
    // compared with the three prices.
    EXPECT_EQ(Spent(WalletStore::Coins()), CoinRules::PriceOf(HintKind::Letter) + CoinRules::PriceOf(HintKind::Word) +
                                               CoinRules::PriceOf(HintKind::Clue));
}

// What a play takes of the bought hints is written when the level ends; a play cut short by a
// crash (here a start without saving) gives them back.
TEST_F(ProgressStoreTest, ABoughtHintIsUsedUpOnlyWhenItsLevelEnds)
{
    ProgressStore::Initialize();
    Earn(CoinRules::PriceOf(HintKind::Letter) * 2);
    ASSERT_TRUE(WalletStore::Buy(HintKind::Letter));
    ASSERT_TRUE(WalletStore::Buy(HintKind::Letter));
    EXPECT_TRUE(WalletStore::UseCredit(HintKind::Letter));
    // The use shows at once in the running game, 2 - 1 = 1, though it is not yet written.
    EXPECT_EQ(WalletStore::Credits(HintKind::Letter), 1);
    Earn(3);  // another save in the meantime takes nothing of the play's along
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Credits(HintKind::Letter), 2);

    EXPECT_TRUE(WalletStore::UseCredit(HintKind::Letter));
    EXPECT_TRUE(WalletStore::UseCredit(HintKind::Letter));
    EXPECT_FALSE(WalletStore::UseCredit(HintKind::Letter));
    // Both hints are in use by now and the third request was refused. One is handed back, so the
    // commit writes a single use and 2 - 1 = 1 is left after the restart.
    WalletStore::ReturnCredit(HintKind::Letter);
    WalletStore::CommitUsedCredits();
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Credits(HintKind::Letter), 1);
    EXPECT_EQ(WalletStore::Balance(), 3);
}

TEST_F(ProgressStoreTest, AFinishedLevelEarnsForItsFirstCompletionAndEveryNewStar)
{
    ProgressStore::Initialize();
    // Each pair is a score and the coins it should bring. Two thirds is worth two stars, so the
    // later full score pays for the third star alone, and playing it again pays nothing.
    const std::vector<std::pair<float, int64_t>> plays{
        {2.0f / 3.0f, CoinRules::ForFirstCompletion + 2 * CoinRules::PerNewStar},
        {1.0f / 3.0f, 0},  // a worse replay
        {1.0f, CoinRules::PerNewStar},
        {1.0f, 0},
    };
    int64_t expected = 0;
    for (const auto& [score, coins] : plays) {
        ProgressStore::CompleteLevel(1, score);
        expected += coins;
        // The running total is checked after each play, so a payment made at the wrong play cannot
        // be evened out by a later one.
        EXPECT_EQ(WalletStore::Balance(), expected) << score;
    }
    // Only level 1 has been completed, so level 3 is not open yet.
    ProgressStore::CompleteLevel(3, 1.0f);  // locked: nothing
    EXPECT_EQ(WalletStore::Balance(), expected);
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Balance(), expected);
}

TEST_F(ProgressStoreTest, ABonusWordIsKeptOncePerLevelWithItsCoins)
{
    ProgressStore::Initialize();
    EXPECT_TRUE(BonusWordStore::Record(40, "thác", 2));
    EXPECT_TRUE(BonusWordStore::Record(40, "cá", 2));
    EXPECT_FALSE(BonusWordStore::Record(40, "thác", 2));
    EXPECT_TRUE(BonusWordStore::Record(41, "thác", 2));
    EXPECT_FALSE(BonusWordStore::Record(61, "thác", 2));
    Restart();
    ProgressStore::Initialize();
    // The words come back in the order they were found, not sorted.
    EXPECT_EQ(BonusWordStore::FoundIn(40), (std::vector<std::string>{"thác", "cá"}));
    EXPECT_EQ(BonusWordStore::FoundIn(41), std::vector<std::string>{"thác"});
    EXPECT_TRUE(BonusWordStore::FoundIn(1).empty());
    // Three of the five calls were accepted, at 2 coins each. The repeated word and the one on
    // level 61 paid nothing.
    EXPECT_EQ(WalletStore::Balance(), 6);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 0);  // not inside the progress record
}

// Signing in from the guest carries its coins, bought hints and bonus words into the account, as
// it carries the progress, and clears the guest's slots; the account keeps its own.
TEST_F(ProgressStoreTest, SigningInCarriesTheGuestsWalletAndBonusWordsAlong)
{
    ProgressStore::Initialize();
    // The guest holds nothing yet, so the account starts empty and the guest's slots are filled
    // only after UseGuest.
    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    Earn(50);
    BonusWordStore::Record(2, "ác", 2);
    ProgressStore::UseGuest();
    EXPECT_EQ(WalletStore::Balance(), 0);
    Earn(40);
    ASSERT_TRUE(WalletStore::Buy(HintKind::Clue));
    BonusWordStore::Record(2, "tá", 2);
    BonusWordStore::Record(2, "ác", 2);

    ProgressStore::SelectProfile(accountId, ProgressData{}, false);
    // The account's 50 + 2 and the guest's 40 + 2 + 2 less the hint are all counted. Both profiles
    // were paid for the same word, and both payments stay although the word is listed once.
    EXPECT_EQ(WalletStore::Balance(), 50 + 2 + 40 - CoinRules::PriceOf(HintKind::Clue) + 2 + 2);
    EXPECT_EQ(WalletStore::Credits(HintKind::Clue), 1);
    EXPECT_EQ(BonusWordStore::FoundIn(2), (std::vector<std::string>{"ác", "tá"}));
    // Slots left behind would be there to be carried in again at the next sign-in.
    EXPECT_FALSE(Prefs().HasKey(WalletStore::WalletKey("guest")));
    EXPECT_FALSE(Prefs().HasKey(BonusWordStore::BonusKey("guest")));

    ProgressStore::UseGuest();
    EXPECT_EQ(WalletStore::Balance(), 0);
    EXPECT_TRUE(BonusWordStore::FoundIn(2).empty());
}

// A link keeps what the profile in use holds: its coins join the other account's and its bought
// hints move over, so that they are not there twice.
TEST_F(ProgressStoreTest, SwitchingAccountsKeepingTheCurrentOneMovesItsHints)
{
    ProgressStore::Initialize();
    ProgressStore::SelectProfile(otherAccountId, ProgressData{}, false);
    Earn(100);
    ASSERT_TRUE(WalletStore::Buy(HintKind::Word));
    // With true the account being left is carried into the one selected. Signing in from the guest
    // does so even with false, while between two accounts false only switches, as the next call
    // shows.
    ProgressStore::SelectProfile(accountId, ProgressData{}, true);
    EXPECT_EQ(WalletStore::Balance(), 100 - CoinRules::PriceOf(HintKind::Word));
    EXPECT_EQ(WalletStore::Credits(HintKind::Word), 1);
    ProgressStore::SelectProfile(otherAccountId, ProgressData{}, false);
    EXPECT_EQ(WalletStore::Credits(HintKind::Word), 0);
    // The coins may stay in both accounts, because counters kept by device can meet again without
    // adding up. Hints are plain counts, which is why they had to move.
    EXPECT_EQ(WalletStore::Balance(), 100 - CoinRules::PriceOf(HintKind::Word));
}

TEST_F(ProgressStoreTest, TheCloudsCountersMergeInAndBadOnesChangeNothing)
{
    ProgressStore::Initialize();
    Earn(10);
    const std::string device = WalletStore::Snapshot().device;
    const std::string other = "16fd2706-8baf-433b-82eb-8c7fada847da";
    // The cloud knows only 4 of this device's 10 coins, so the stored 10 stands. The other device
    // adds 30 - 5 = 25, which makes 35.
    WalletStore::MergeCloud(WalletData{{{device, 4, 0}, {other, 30, 5}}, {}});
    EXPECT_EQ(WalletStore::Balance(), 10 + 25);
    EXPECT_THROW(WalletStore::MergeCloud(WalletData{{{"nobody", 1000, 0}}, {}}), std::invalid_argument);
    EXPECT_THROW(WalletStore::MergeCloud(std::nullopt), std::invalid_argument);
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Balance(), 35);
    // Coins earned after a restart must go on counting under the same id, not under a new replica.
    EXPECT_EQ(WalletStore::Snapshot().device, device);
}

// A wallet that fails its check is damage like any stored record: the store is quarantined and
// neither sells nor pays.
TEST_F(ProgressStoreTest, ADamagedWalletQuarantinesTheStore)
{
    // The record has to be in place before Initialize, which is when it is read and checked.
    StoreBeforeStart(WalletStore::WalletKey("guest"), R"({"device":"not a guid","wallet":{"devices":[]}})");
    Engine::LogCapture quiet;
    ProgressStore::Initialize();
    EXPECT_EQ(WalletStore::Balance(), 0);
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::CorruptedKeys(), std::vector<std::string>{WalletStore::WalletKey("guest")});
    EXPECT_FALSE(WalletStore::Buy(HintKind::Clue));
    EXPECT_FALSE(BonusWordStore::Record(1, "tá", 2));
    // The damaged text stays as it was found; neither the start nor the refused calls may write
    // over it.
    EXPECT_EQ(Prefs().GetString(WalletStore::WalletKey("guest")), R"({"device":"not a guid","wallet":{"devices":[]}})");
}

}  // namespace
