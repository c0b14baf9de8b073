#pragma once

#include "Progress/WalletData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::WordConnect {

// The pure rules of a wallet. Canonical form: at most MaxDevices entries sorted by device id, each
// id a GUID written hyphenated in lower case and listed once, each counter in 0 … MaxCoins, and a
// streak in the daily streak's canonical form.
// Merging takes each replica's larger counters, so merging copies of one wallet in any order and
// any number of times never loses or repeats a coin; wallets of different profiles never share a
// replica id, so merging two of them adds their balances.
class WalletRules {
public:
    static constexpr int64_t MaxCoins = 1'000'000'000;
    static constexpr size_t MaxDevices = 500;

    // The messages of the std::invalid_argument that Normalize (and Merge through it) throws.
    static constexpr std::string_view InvalidWallet = "Invalid wallet";
    static constexpr std::string_view InvalidDevice = "Invalid device";

    WalletRules() = delete;

    // A new wallet in canonical form; an absent wallet or too many devices fail with InvalidWallet,
    // a bad or repeated id or a counter out of range with InvalidDevice, a broken streak with
    // DailyStreakRules::InvalidStreak.
    static WalletData Normalize(const WalletData& wallet);
    static WalletData Normalize(const std::optional<WalletData>& wallet);
    // Both sides normalised, then per replica the larger of each counter; the streaks merge by
    // their own rules.
    static WalletData Merge(const WalletData& left, const WalletData& right);

    // Σ earned − Σ spent; below zero only when two replicas spent the same coins while apart.
    static int64_t Balance(const WalletData& wallet);
    // `wallet` (canonical) with `device`'s counter raised by `amount` (not negative); a counter
    // stops at MaxCoins.
    static WalletData Earn(const WalletData& wallet, const std::string& device, int64_t amount);
    static WalletData Spend(const WalletData& wallet, const std::string& device, int64_t amount);

    // The canonical spelling of a replica id; none when it is not a GUID.
    static std::optional<std::string> CanonicalDevice(std::string_view device);

private:
    static WalletData Raise(const WalletData& wallet, const std::string& device, int64_t amount, int64_t DeviceCoins::*counter);
};

}  // namespace Korvel::WordConnect
