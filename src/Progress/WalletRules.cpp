/*
 * Computes on wallet values without keeping state: each operation returns a new wallet and leaves
 * its arguments as they were. Normalize checks a wallet and sorts its entries, Merge normalises
 * both sides before it combines them, and Earn and Spend share Raise. Raise does not normalise, so
 * its wallet must already be sorted with canonical ids.
 */
#include "Progress/WalletRules.h"

#include "Engine/Core/Guid.h"
#include "Progress/DailyStreakRules.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::WordConnect {
namespace {

[[noreturn]] void Fail(std::string_view message) { throw std::invalid_argument(std::string(message)); }

bool CounterInRange(int64_t counter) { return counter >= 0 && counter <= WalletRules::MaxCoins; }

bool ByDevice(const DeviceCoins& a, const DeviceCoins& b) { return a.device < b.device; }

}  // namespace

// Parsing an id and printing it again gives one spelling per GUID, which the plain string
// comparisons in sorting, merging and Raise depend on.
std::optional<std::string> WalletRules::CanonicalDevice(std::string_view device)
{
    const std::optional<Engine::Guid> id = Engine::Guid::Parse(device);
    if (!id)
        return std::nullopt;
    return id->ToStringD();
}

WalletData WalletRules::Normalize(const WalletData& wallet)
{
    if (wallet.devices.size() > MaxDevices)
        Fail(InvalidWallet);
    WalletData result;
    result.devices.reserve(wallet.devices.size());
    for (const DeviceCoins& entry : wallet.devices) {
        const std::optional<std::string> device = CanonicalDevice(entry.device);
        if (!device || !CounterInRange(entry.earned) || !CounterInRange(entry.spent))
            Fail(InvalidDevice);
        result.devices.push_back({*device, entry.earned, entry.spent});
    }
    std::sort(result.devices.begin(), result.devices.end(), ByDevice);
    // Looks at neighbours only, so it needs the sort above. The ids are canonical by now, so two
    // spellings of one GUID count as a repeat.
    const auto repeated = std::adjacent_find(result.devices.begin(), result.devices.end(),
                                             [](const DeviceCoins& a, const DeviceCoins& b) { return a.device == b.device; });
    if (repeated != result.devices.end())
        Fail(InvalidDevice);
    result.streak = DailyStreakRules::Normalize(wallet.streak);
    return result;
}

WalletData WalletRules::Normalize(const std::optional<WalletData>& wallet)
{
    if (!wallet)
        Fail(InvalidWallet);
    return Normalize(*wallet);
}

WalletData WalletRules::Merge(const WalletData& left, const WalletData& right)
{
    const WalletData a = Normalize(left);
    const WalletData b = Normalize(right);
    WalletData merged;
    auto x = a.devices.begin();
    auto y = b.devices.begin();
    // Walks both sorted lists in step, taking the smaller id each time, so the result comes out
    // sorted without another sort. A device on both sides gets the larger of each counter, not the
    // sum: earned 10, spent 4 against earned 8, spent 6 gives 10 and 6.
    while (x != a.devices.end() || y != b.devices.end()) {
        if (y == b.devices.end() || (x != a.devices.end() && x->device < y->device)) {
            merged.devices.push_back(*x++);
        } else if (x == a.devices.end() || y->device < x->device) {
            merged.devices.push_back(*y++);
        } else {
            merged.devices.push_back({x->device, std::max(x->earned, y->earned), std::max(x->spent, y->spent)});
            ++x;
            ++y;
        }
    }
    // Two valid sides can still be too many together: 300 devices each, none shared, would make
    // 600.
    if (merged.devices.size() > MaxDevices)
        Fail(InvalidWallet);
    merged.streak = DailyStreakRules::Merge(a.streak, b.streak);
    return merged;
}

int64_t WalletRules::Balance(const WalletData& wallet)
{
    // For a canonical wallet the sum stays within 500 × 1,000,000,000 either way, far inside 64
    // bits.
    int64_t balance = 0;
    for (const DeviceCoins& entry : wallet.devices)
        balance += entry.earned - entry.spent;
    return balance;
}

WalletData WalletRules::Earn(const WalletData& wallet, const std::string& device, int64_t amount)
{
    return Raise(wallet, device, amount, &DeviceCoins::earned);
}

WalletData WalletRules::Spend(const WalletData& wallet, const std::string& device, int64_t amount)
{
    return Raise(wallet, device, amount, &DeviceCoins::spent);
}

// The amount is capped before it is added, so even a huge one cannot overflow the counter:
// 999,999,990 raised by 50 ends at 1,000,000,000.
WalletData WalletRules::Raise(const WalletData& wallet, const std::string& device, int64_t amount, int64_t DeviceCoins::*counter)
{
    const std::optional<std::string> id = CanonicalDevice(device);
    if (!id || amount < 0)
        Fail(InvalidDevice);
    WalletData result = wallet;
    // The lower bound is also the place where a missing device belongs, so inserting there keeps
    // the list sorted.
    auto entry = std::lower_bound(result.devices.begin(), result.devices.end(), DeviceCoins{*id}, ByDevice);
    if (entry == result.devices.end() || entry->device != *id)
        entry = result.devices.insert(entry, DeviceCoins{*id});
    (*entry).*counter = std::min(MaxCoins, (*entry).*counter + std::min(amount, MaxCoins));
    return result;
}

}  // namespace Korvel::WordConnect
