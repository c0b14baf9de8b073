/*
 * Keeps the active profile's wallet in memory and stores it through StoredRecords. Changes are
 * made on a copy that Write puts into the pending changes and the cache. Buy, CommitUsedCredits
 * and MergeCloud then save at once, while StageEarn and StageCarry leave the save to their caller.
 * Hints taken during play are only counted in the shared state until CommitUsedCredits subtracts
 * them from the wallet.
 */
#include "Progress/WalletStore.h"

#include "Engine/Core/Log.h"

#include "Engine/Core/Guid.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/CoinRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/StoredRecords.h"
#include "Progress/WalletRules.h"

#include <stdexcept>

namespace Korvel::WordConnect {
namespace {

struct WalletState {
    // The profile that `current` was read for; Current compares it with the active one to notice a
    // switch.
    std::string profileId;
    std::optional<StoredWallet> current;
    HintCredits used;  // taken by the play in progress, not yet written
};

WalletState& State()
{
    static WalletState state;
    return state;
}

StoredWallet Fresh() { return StoredWallet{Engine::Guid::NewGuid().ToStringD(), {}, {}}; }

// Passed to StoredRecords::Read as its normalizer, so throwing here marks the stored wallet as
// damaged and makes it read as absent.
StoredWallet Checked(StoredWallet wallet)
{
    const std::optional<std::string> device = WalletRules::CanonicalDevice(wallet.device);
    if (!device || wallet.hints.letter < 0 || wallet.hints.word < 0 || wallet.hints.clue < 0)
        throw std::invalid_argument(std::string(WalletRules::InvalidWallet));
    wallet.device = *device;
    wallet.wallet = WalletRules::Normalize(wallet.wallet);
    return wallet;
}

void AddCredits(HintCredits& to, const HintCredits& from)
{
    for (const HintKind kind : {HintKind::Letter, HintKind::Word, HintKind::Clue})
        to.Of(kind) += from.Of(kind);
}

}  // namespace

std::string WalletStore::WalletKey(std::string_view profileId) { return std::string(WalletKeyPrefix) + std::string(profileId); }

StoredWallet WalletStore::Read(const std::string& profileId)
{
    // A fresh wallet is not stored here. Current keeps it in memory, so the first change writes it
    // under the same device id.
    return StoredRecords::Read<StoredWallet>(WalletKey(profileId), Checked).value_or(Fresh());
}

StoredWallet& WalletStore::Current()
{
    WalletState& state = State();
    if (!state.current || state.profileId != ProgressStore::ProfileId()) {
        state.profileId = ProgressStore::ProfileId();
        state.current = Read(state.profileId);
        // Hints taken but not committed belong to the wallet just replaced, so they must not count
        // against this one.
        state.used = {};
    }
    return *state.current;
}

void WalletStore::Write(const std::string& profileId, const StoredWallet& wallet)
{
    StoredRecords::Write(WalletKey(profileId), wallet);
    // StageCarry also writes wallets of profiles that may not be the cached one; those must not
    // replace it.
    if (State().current && State().profileId == profileId)
        State().current = wallet;
}

int64_t WalletStore::Balance() { return WalletRules::Balance(Current().wallet); }

const StoredWallet& WalletStore::Snapshot() { return Current(); }

WalletData WalletStore::Coins() { return Current().wallet; }

int32_t WalletStore::Credits(HintKind kind) { return Current().hints.Of(kind) - State().used.Of(kind); }

bool WalletStore::Buy(HintKind kind)
{
    // Loading comes before the quarantine check because the read itself can find damage and start
    // the quarantine. The other methods that change the wallet keep this order too.
    StoredWallet wallet = Current();
    const int64_t price = CoinRules::PriceOf(kind);
    if (ProgressStore::Quarantined() || WalletRules::Balance(wallet.wallet) < price)
        return false;
    // The payment and the hint go into one record, so neither can be stored without the other.
    wallet.wallet = WalletRules::Spend(wallet.wallet, wallet.device, price);
    ++wallet.hints.Of(kind);
    Write(ProgressStore::ProfileId(), wallet);
    Save();
    return true;
}

// Only the count of taken hints changes, so ReturnCredit can undo it: with two hints stored and
// one taken, Credits gives 1 while the record still says 2.
bool WalletStore::UseCredit(HintKind kind)
{
    if (Credits(kind) <= 0)
        return false;
    ++State().used.Of(kind);
    return true;
}

void WalletStore::ReturnCredit(HintKind kind)
{
    int32_t& used = State().used.Of(kind);
    if (used > 0)
        --used;
}

void WalletStore::CommitUsedCredits()
{
    StoredWallet wallet = Current();
    HintCredits& used = State().used;
    if (used.Empty() || ProgressStore::Quarantined())
        return;
    for (const HintKind kind : {HintKind::Letter, HintKind::Word, HintKind::Clue})
        wallet.hints.Of(kind) -= used.Of(kind);
    // Cleared along with the subtraction, or Credits would take the same hints off twice: 3 stored
    // less 2 used is 1 before, and 1 less 0 after.
    used = {};
    Write(ProgressStore::ProfileId(), wallet);
    Save();
}

void WalletStore::MergeCloud(const std::optional<WalletData>& cloud)
{
    StoredWallet wallet = Current();
    if (ProgressStore::Quarantined())
        return;
    // Throws for an absent or invalid cloud wallet before anything has changed.
    WalletData coins = WalletRules::Normalize(cloud);
    coins.streak = {};  // the daily streak store keeps the profile's streak
    const WalletData merged = WalletRules::Merge(wallet.wallet, coins);
    // When the cloud adds nothing, there is no write, no save and no Changed event.
    if (merged == wallet.wallet)
        return;
    wallet.wallet = merged;
    Write(ProgressStore::ProfileId(), wallet);
    Save();
}

void WalletStore::StageEarn(int64_t amount)
{
    StoredWallet wallet = Current();
    if (amount <= 0 || ProgressStore::Quarantined())
        return;
    wallet.wallet = WalletRules::Earn(wallet.wallet, wallet.device, amount);
    Write(ProgressStore::ProfileId(), wallet);
}

void WalletStore::StageCarry(const std::string& from, const std::string& to, bool deleteFrom)
{
    if (from == to)
        return;
    StoredWallet source = Read(from);
    StoredWallet target = Read(to);
    // Checked after both reads, since either can start the quarantine.
    if (ProgressStore::Quarantined())
        return;
    const bool holdsSomething = !source.wallet.devices.empty() || !source.hints.Empty();
    if (holdsSomething) {
        target.wallet = WalletRules::Merge(target.wallet, source.wallet);
        AddCredits(target.hints, source.hints);
        Write(to, target);
    }
    if (deleteFrom) {
        StoredRecords::Delete(WalletKey(from));
    } else if (!source.hints.Empty()) {
        // Hints are plain counts that AddCredits sums, so leaving 2 here would add them again at
        // the next carry. The coins can stay, because merging the same counters twice changes
        // nothing.
        source.hints = {};
        Write(from, source);
    }
    // Drops the cached wallet, which may be either of the two, so the next use reads it again.
    Forget();
}

// A failed save keeps the wallet pending beside the progress; the store shows the fault and retries.
void WalletStore::Save()
{
    if (!Platform::PlayerPrefs::Shared().Save())
        Engine::Log::Warning("Korvel: the wallet is kept in memory until the store can save it.");
    // Raised after a failed save too, because the wallet in memory has changed all the same.
    Changed.Raise();
}

void WalletStore::Forget() { State() = WalletState{}; }

}  // namespace Korvel::WordConnect
