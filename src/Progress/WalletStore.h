#pragma once

#include "Engine/Core/Event.h"
#include "Progress/HintCredits.h"
#include "Progress/StoredWallet.h"
#include "Progress/WalletData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::WordConnect {

// The active profile's coins and bought hints, kept beside its progress under "korvel.wallet."
// followed by the profile id. Every change is saved at once with what it goes with (a purchase
// with its hint, a bonus word or a finished level with its coins), in one write of the store, so a
// crash keeps both or neither. Follows the progress store's profile and quarantine. Main thread only.
class WalletStore {
public:
    static constexpr std::string_view WalletKeyPrefix = "korvel.wallet.";

    WalletStore() = delete;

    // Raised after every saved change of the active wallet (a profile switch raises the progress
    // store's Changed instead).
    static inline Engine::Event<> Changed;

    static int64_t Balance();
    static const StoredWallet& Snapshot();
    // The counters to send to the account service.
    static WalletData Coins();
    // Bought hints of a kind that this play has not used yet.
    static int32_t Credits(HintKind kind);

    // Spends the hint's price for one hint of that kind, in one save; false, changing nothing,
    // without enough coins or while the store is quarantined.
    static bool Buy(HintKind kind);
    // Takes one bought hint for the level in play. What a play takes is written only when the
    // level ends (CommitUsedCredits), so a level lost to a crash gives its hints back.
    static bool UseCredit(HintKind kind);
    // Gives back a hint taken for something that could not use it.
    static void ReturnCredit(HintKind kind);
    static void CommitUsedCredits();

    // Merges the account service's counters (not the streak its record also carries); throws the
    // wallet rules' std::invalid_argument for invalid ones, changing nothing.
    static void MergeCloud(const std::optional<WalletData>& cloud);

    // Without saving (the caller's save takes it along): coins earned by the active profile.
    static void StageEarn(int64_t amount);
    // Without saving: the wallet of profile `from` goes into that of `to`; the bought hints move,
    // and the counters merge (a wallet's counters are never counted twice, however often merged).
    static void StageCarry(const std::string& from, const std::string& to, bool deleteFrom);
    // Saves the store and raises Changed.
    static void Save();

    static std::string WalletKey(std::string_view profileId);
    // Drops what is held in memory; the next use reads the store again.
    static void Forget();

private:
    static StoredWallet& Current();
    static StoredWallet Read(const std::string& profileId);
    static void Write(const std::string& profileId, const StoredWallet& wallet);
};

}  // namespace Korvel::WordConnect
