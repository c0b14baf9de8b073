/*
 * Checks the wallet rules on values built in memory, with no store started. A wallet lists, for
 * each device, the coins it earned and the coins it spent, and carries a daily streak next to
 * them. The balance is the difference of the two counters summed over the devices, so copies from
 * several devices can be merged without counting a coin twice. Refusals are told apart by the
 * message of the exception thrown.
 */
#include "Progress/DailyStreakRules.h"
#include "Progress/Support/ProgressTestRecords.h"
#include "Progress/WalletRules.h"

#include "Engine/Core/Guid.h"
#include "Platform/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Korvel::WordConnect;
using namespace ProgressTest;

namespace {

// As text these ids sort phone, laptop, tablet (0f, 16, 7c). The expected wallets below list their
// devices in that order, since the rules return them sorted.
const std::string phone = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string tablet = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const std::string laptop = "16fd2706-8baf-433b-82eb-8c7fada847da";

WalletData Wallet(std::vector<DeviceCoins> devices) { return WalletData{std::move(devices), {}}; }

// The two inputs spell their ids in braces and capitals, and without hyphens, and stand in the
// wrong order.
TEST(WalletRulesNormalize, IdsAreSpelledOneWayAndSorted)
{
    const WalletData wallet = Wallet({{"{7C9E6679-7425-40DE-944B-E07FC1F90AE7}", 5, 1}, {"0f8fad5bd9cb469fa16570867728950e", 3, 0}});
    EXPECT_EQ(WalletRules::Normalize(wallet), Wallet({{phone, 3, 0}, {tablet, 5, 1}}));
    // The balance is taken from the wallet before it is normalised: (5 - 1) + (3 - 0) = 7.
    EXPECT_EQ(WalletRules::Balance(wallet), 7);
    // The text form the game keeps and the account service sends.
    EXPECT_EQ(Platform::Json::ToJson(WalletRules::Normalize(wallet)),
              R"({"devices":[{"device":")" + phone + R"(","earned":3,"spent":0},{"device":")" + tablet +
                  R"(","earned":5,"spent":1}],"streak":{"day":0,"length":0}})");
}

TEST(WalletRulesNormalize, RefusesWhatCouldCountACoinTwiceOrNotAtAll)
{
    // The loop runs to MaxDevices inclusive, which makes one entry too many. The ids are new and
    // valid, so only the count can be refused.
    std::vector<DeviceCoins> tooMany;
    for (size_t i = 0; i <= WalletRules::MaxDevices; ++i)
        tooMany.push_back({Engine::Guid::NewGuid().ToStringD(), 1, 0});
    const std::vector<std::pair<WalletData, std::string_view>> cases{
        {Wallet({{"phone", 1, 0}}), WalletRules::InvalidDevice},
        {Wallet({{"", 1, 0}}), WalletRules::InvalidDevice},
        {Wallet({{phone, 1, 0}, {"{" + phone + "}", 2, 0}}), WalletRules::InvalidDevice},  // the same replica twice
        {Wallet({{phone, -1, 0}}), WalletRules::InvalidDevice},
        {Wallet({{phone, 0, -1}}), WalletRules::InvalidDevice},
        {Wallet({{phone, WalletRules::MaxCoins + 1, 0}}), WalletRules::InvalidDevice},
        {Wallet(tooMany), WalletRules::InvalidWallet},
        {WalletData{{}, {3, 9}}, DailyStreakRules::InvalidStreak},
    };
    // An accepted wallet would give an empty message here and fail the comparison.
    for (const auto& [wallet, message] : cases)
        EXPECT_EQ(InvalidArgumentMessage([&] { WalletRules::Normalize(wallet); }), message) << Platform::Json::ToJson(wallet);
    EXPECT_EQ(InvalidArgumentMessage([] { WalletRules::Normalize(std::optional<WalletData>()); }), WalletRules::InvalidWallet);
    // The maximum itself is allowed in both counters; one more was refused above.
    EXPECT_EQ(InvalidArgumentMessage([] { WalletRules::Normalize(Wallet({{phone, WalletRules::MaxCoins, WalletRules::MaxCoins}})); }), "");
}

// Two devices play apart from a shared start, each earning and spending; a third copy (the cloud's)
// is stale. However the copies meet, every coin counts once.
TEST(WalletRulesMerge, TwoDevicesApartAndAStaleCopyLoseAndRepeatNothing)
{
    const WalletData start = Wallet({{phone, 10, 0}, {tablet, 5, 0}});
    const WalletData onPhone = WalletRules::Spend(WalletRules::Earn(start, phone, 7), phone, 3);
    const WalletData onTablet = WalletRules::Spend(WalletRules::Earn(start, tablet, 2), tablet, 4);
    // The phone earned 10 + 7 = 17 and the tablet 5 + 2 = 7. Adding up the copies would give the
    // phone 17 + 10 + 10 = 37 instead.
    const WalletData expected = Wallet({{phone, 17, 3}, {tablet, 7, 4}});

    std::vector<WalletData> copies{onPhone, onTablet, start};
    // next_permutation stops after the last order, so it must start from the first one to visit
    // all six. The JSON text serves only as some fixed order for wallets.
    std::sort(copies.begin(), copies.end(), [](const WalletData& a, const WalletData& b) { return Platform::Json::ToJson(a) < Platform::Json::ToJson(b); });
    do {
        const WalletData merged = WalletRules::Merge(WalletRules::Merge(copies[0], copies[1]), copies[2]);
        EXPECT_EQ(merged, expected);
        EXPECT_EQ(WalletRules::Merge(merged, copies[0]), expected);  // merging again changes nothing
    } while (std::next_permutation(copies.begin(), copies.end(),
                                   [](const WalletData& a, const WalletData& b) { return Platform::Json::ToJson(a) < Platform::Json::ToJson(b); }));
    EXPECT_EQ(WalletRules::Balance(expected), 17 - 3 + 7 - 4);
}

// The cloud's copy carries the daily streak too; it merges by its own rules.
TEST(WalletRulesMerge, TheStreakInTheCloudsCopyMergesWithIt)
{
    const WalletData phoneCopy{{{phone, 3, 0}}, {20812, 4}};
    const WalletData tabletCopy{{{tablet, 1, 0}}, {20813, 1}};
    // The later day wins although its streak is shorter: 1 on day 20813 over 4 on day 20812.
    const WalletData expected{{{phone, 3, 0}, {tablet, 1, 0}}, {20813, 1}};
    EXPECT_EQ(WalletRules::Merge(phoneCopy, tabletCopy), expected);
    EXPECT_EQ(WalletRules::Merge(tabletCopy, phoneCopy), expected);
    EXPECT_EQ(WalletRules::Merge(Platform::Json::FromJson<WalletData>(R"({"devices":[]})"), phoneCopy), phoneCopy)
        << "a copy from before the streak was kept has none";
}

// The profiles have no device in common, so nothing is taken for a repeat: 14 + 10 = 24.
TEST(WalletRulesMerge, WalletsOfTwoProfilesAddUp)
{
    const WalletData guest = Wallet({{laptop, 12, 2}});
    const WalletData account = Wallet({{phone, 30, 20}, {tablet, 4, 0}});
    EXPECT_EQ(WalletRules::Balance(WalletRules::Merge(account, guest)), WalletRules::Balance(account) + WalletRules::Balance(guest));
}

TEST(WalletRulesEarn, AReplicaIsAddedOnItsFirstCoinAndACounterStopsAtTheMaximum)
{
    EXPECT_EQ(WalletRules::Earn(Wallet({{tablet, 1, 0}}), phone, 4), Wallet({{phone, 4, 0}, {tablet, 1, 0}}));
    // Spend does not ask whether the coins are there: a new replica ends with 4 spent and none
    // earned. The caller has to check the balance first.
    EXPECT_EQ(WalletRules::Spend(Wallet({}), "{" + phone + "}", 4), Wallet({{phone, 0, 4}}));
    EXPECT_EQ(WalletRules::Earn(Wallet({{phone, WalletRules::MaxCoins - 1, 0}}), phone, 5), Wallet({{phone, WalletRules::MaxCoins, 0}}));
    EXPECT_EQ(InvalidArgumentMessage([] { WalletRules::Earn(Wallet({}), phone, -1); }), WalletRules::InvalidDevice);
}

}  // namespace
