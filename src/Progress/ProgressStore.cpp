/*
 * Holds the active profile's progress in memory and keeps it in the preference store, along with
 * the active profile id and the marks of damaged data. Completing a level or merging a cloud copy
 * takes a snapshot, tests the quarantine, replaces the current record and ends in one persist step
 * that saves and notifies listeners. Switching profile can carry progress and its side records
 * along in that save. Recovery goes another way: it picks a replacement, writes a backup, replaces
 * the entries and only then clears the damage marks. Until Initialize has read the stored id, the
 * guest profile is active.
 */
#include "Progress/ProgressStore.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Platform/FileSystem.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/BonusWordStore.h"
#include "Progress/CoinRules.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "Progress/ProgressRules.h"
#include "Progress/StoredRecords.h"
#include "Progress/WalletStore.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Korvel::WordConnect {
namespace {

struct StoreState {
    std::string profileId = std::string(ProgressStore::GuestProfileId);
    bool storageCorrupted = false;
    std::optional<std::string> lastRecoveryBackupPath;
    // Goes up by one in each Persist, whether or not the save succeeded.
    int32_t version = 0;
    // Empty until first use; Current() then reads the record of profileId.
    std::optional<ProgressData> current;
    // Keys whose values failed to read, without repeats. A recovery backs up their entries, and an
    // in-place one deletes them.
    std::vector<std::string> corruptedKeys;
    std::optional<bool> lastGoodChecksOut;  // found out once per damage
    bool mergedOnSave = false;              // a save took in a record another writer stored
};

StoreState& State()
{
    static StoreState state;
    return state;
}

Platform::PlayerPrefs& Prefs() { return Platform::PlayerPrefs::Shared(); }

void AddOnce(std::vector<std::string>& keys, const std::string& key)
{
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

bool Contains(const std::vector<std::string>& keys, std::string_view key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Parsing and the rule check are one step, so well-formed text that skips a level throws too.
ProgressData ParseRecord(const std::string& text)
{
    return ProgressRules::Normalize(Platform::Json::FromJson<ProgressData>(text));
}

// Two writers on one folder never lose a level: the record stored meanwhile is merged in. Called
// only when another writer stored one.
std::string MergeRecords(const std::string& stored, const std::string& pending)
{
    // Only noted here, since this runs during a save; ReloadAfterSave acts on the flag once the
    // save is done.
    State().mergedOnSave = true;
    return Platform::Json::ToJson(ProgressRules::Merge(ParseRecord(stored), ParseRecord(pending)));
}

// Written as it is, with a last-good copy: the profile id (so a restore knows whose record it brings
// back) and a record that deliberately replaces a damaged one.
Platform::PlayerPrefs::SavePolicy KeepLastGood() { return {{}, true}; }

Platform::StorageFault::Error WriteFault(const Platform::PlayerPrefs& prefs)
{
    // When the store has recorded no fault, kind Other stands in, so the caller still has an error
    // to throw.
    return Platform::StorageFault::Error(
        prefs.Fault().value_or(Platform::StorageFault(Platform::StorageFault::Kind::Other, "the store refused the change")));
}

}  // namespace

const std::string& ProgressStore::ProfileId() { return State().profileId; }

bool ProgressStore::StorageCorrupted() { return State().storageCorrupted; }

const std::optional<std::string>& ProgressStore::LastRecoveryBackupPath() { return State().lastRecoveryBackupPath; }

int32_t ProgressStore::Version() { return State().version; }

const std::vector<std::string>& ProgressStore::CorruptedKeys() { return State().corruptedKeys; }

// Returns a separate normalized record, so callers can change it without touching the one in
// memory.
ProgressData ProgressStore::Snapshot() { return ProgressRules::Normalize(Current()); }

std::optional<Platform::StorageFault> ProgressStore::StoreFault() { return Prefs().Fault(); }

bool ProgressStore::SavePending() { return Prefs().HasUnsavedChanges(); }

bool ProgressStore::StoreReadable() { return Prefs().Readable(); }

ProgressData& ProgressStore::Current()
{
    StoreState& state = State();
    if (!state.current)
        state.current = Read(state.profileId);
    return *state.current;
}

std::string ProgressStore::ProgressKey(std::string_view id) { return std::string(ProgressKeyPrefix) + std::string(id); }

void ProgressStore::MarkStorageCorrupted(const std::string& key)
{
    StoreState& state = State();
    state.storageCorrupted = true;
    // A newly damaged key can change which profile's copy counts, so the cached answer has to be
    // worked out again.
    state.lastGoodChecksOut.reset();
    // An empty key marks the store without naming an entry.
    if (!key.empty())
        AddOnce(state.corruptedKeys, key);
    Engine::Log::Warning(IntegrityWarning);
}

// A store that cannot be read is a fault of the files, reported by the store itself: nothing is
// marked damaged for it.
std::string ProgressStore::ReadProtectedString(const std::string& key, const std::string& fallback)
{
    try {
        Platform::PlayerPrefs& prefs = Prefs();
        return prefs.HasKey(key) ? prefs.GetString(key) : fallback;
    } catch (const Platform::StorageFault::Error&) {
        // Handled ahead of the general case, so a file fault leaves here with no key marked.
        return fallback;
    } catch (const std::exception&) {
        MarkStorageCorrupted(key);
        return fallback;
    }
}

// Never fails: a damaged record reads as empty progress and leaves the store corrupted.
ProgressData ProgressStore::Read(const std::string& id)
{
    // Normalize has a second overload for optional records, so its bare name would not say which
    // one is meant.
    const auto normalize = [](const ProgressData& data) { return ProgressRules::Normalize(data); };
    // The fallback is normalized too: it gives 60 uncompleted levels instead of an empty list.
    return StoredRecords::Read<ProgressData>(ProgressKey(id), normalize).value_or(ProgressRules::Normalize(ProgressData{}));
}

// Unlike KeepLastGood, this hands over a merge function, so an ordinary save combines its record
// with another writer's.
Platform::PlayerPrefs::SavePolicy ProgressStore::RecordPolicy() { return {&MergeRecords, true}; }

// A save that fails leaves the record pending in the preference store, which shows the fault; the
// retry saves it later.
void ProgressStore::Persist()
{
    Platform::PlayerPrefs& prefs = Prefs();
    // In quarantine the record is left out, but the save still runs for whatever else is pending.
    if (!Quarantined())
        prefs.SetString(ProgressKey(State().profileId), Platform::Json::ToJson(Current()), RecordPolicy());
    if (prefs.Save())
        ReloadAfterSave();
    // Follows a failed save as well, because the record in memory may already have changed.
    ++State().version;
    Changed.Raise();
}

// The saved record holds the levels another writer stored meanwhile, when there were any.
void ProgressStore::ReloadAfterSave()
{
    StoreState& state = State();
    if (state.mergedOnSave && !Quarantined())
        state.current = Read(state.profileId);
    // Cleared in quarantine too, so an old merge cannot cause a reload after a later save.
    state.mergedOnSave = false;
}

void ProgressStore::RetrySave()
{
    Platform::PlayerPrefs& prefs = Prefs();
    // Gives up only when nothing is pending and no fault stands; either one is reason enough to
    // try.
    if (!prefs.HasUnsavedChanges() && !prefs.Fault())
        return;
    // Taken before the save, which may merge in another writer's levels. Comparing afterwards
    // raises the event when the record differs, not after each successful retry.
    const ProgressData before = Snapshot();
    if (!prefs.Save())
        return;
    ReloadAfterSave();
    if (Snapshot() != before)
        Changed.Raise();
}

void ProgressStore::Initialize()
{
    StoreState& state = State();
    state.profileId = ReadProtectedString(std::string(ProfileKey), std::string(GuestProfileId));
    // The guest id has its own test ahead of the GUID check. Anything else that is no GUID counts
    // as damage, and the guest profile takes over.
    if (state.profileId != GuestProfileId && !Engine::Guid::IsGuid(state.profileId)) {
        MarkStorageCorrupted(std::string(ProfileKey));
        state.profileId = GuestProfileId;
    }
    state.current = Read(state.profileId);
}

// The quarantine test follows the snapshot, so damage found by loading the record lazily already
// stops this change.
void ProgressStore::CompleteLevel(int level, float score)
{
    ProgressData snapshot = Snapshot();
    if (Quarantined())
        return;
    // The range test is negated so that NaN, which fails both comparisons, is refused too.
    if (!ProgressRules::IsUnlocked(snapshot, level) || !(score >= 0.0f && score <= 1.0f))
        return;
    LevelProgress& entry = snapshot.levels[level - 1];
    // Worked out before the entry changes, since the reward depends on the earlier completion and
    // score.
    const int64_t coins = CoinRules::ForCompletion(entry.completed, entry.score, score);
    entry.completed = true;
    // A score never falls: 0.9 stored and 0.6 played stays 0.9.
    entry.score = std::max(score, entry.score);
    State().current = std::move(snapshot);
    // Staged ahead of Persist, so that the coins and the level go into the same save.
    WalletStore::StageEarn(coins);
    Persist();
    if (coins > 0)
        WalletStore::Changed.Raise();
}

void ProgressStore::MergeCloud(const std::optional<ProgressData>& cloud)
{
    const ProgressData snapshot = Snapshot();
    if (Quarantined())
        return;
    // An absent or invalid cloud record throws before the assignment, leaving the current record
    // as it was.
    State().current = ProgressRules::Merge(snapshot, cloud);
    Persist();
}

// Outside quarantine, guest progress always moves into the chosen account, while another profile's
// moves only with preserveCurrent. An invalid id or cloud record throws before the active profile
// changes.
void ProgressStore::SelectProfile(const std::string& id, const std::optional<ProgressData>& cloud, bool preserveCurrent)
{
    if (!Engine::Guid::IsGuid(id))
        throw std::invalid_argument(std::string(InvalidProfileId));
    StoreState& state = State();
    const bool wasGuest = state.profileId == GuestProfileId;
    // Both snapshots must be taken before the id changes, since Snapshot() gives the active
    // profile's record.
    const std::optional<ProgressData> guest = wasGuest ? std::optional(Snapshot()) : std::nullopt;
    const std::optional<ProgressData> local = preserveCurrent ? std::optional(Snapshot()) : std::nullopt;
    ProgressData merged = ProgressRules::Merge(Read(id), cloud);
    // Quarantine as it stands after reading the account: a damaged account record takes in nothing local.
    if (local && !Quarantined())
        merged = ProgressRules::Merge(merged, *local);
    // With the guest active and preserveCurrent set, this merges the same record a second time,
    // which changes nothing.
    if (guest && !Quarantined())
        merged = ProgressRules::Merge(merged, *guest);
    // Kept for the carry step, which needs the old id after the new one has replaced it.
    const std::string previous = state.profileId;
    state.profileId = id;
    state.current = std::move(merged);
    // In quarantine the switch happens in memory only: the stored profile id and the guest's
    // entries stay.
    if (!Quarantined()) {
        Prefs().SetString(ProfileKey, id, KeepLastGood());
        if (wasGuest)
            Prefs().DeleteKey(ProgressKey(GuestProfileId));
        if (wasGuest || preserveCurrent)
            CarryProfileRecords(previous, id, wasGuest);
    }
    // Comes before Persist, whose listeners may ask for the new profile's wallet or streak.
    ForgetProfileRecords();
    Persist();
}

// The wallet, bonus words, daily streak and unsent daily results go where the progress goes, in
// the same save.
void ProgressStore::CarryProfileRecords(const std::string& from, const std::string& to, bool deleteFrom)
{
    WalletStore::StageCarry(from, to, deleteFrom);
    BonusWordStore::StageCarry(from, to, deleteFrom);
    DailyStreakStore::StageCarry(from, to, deleteFrom);
    DailyResultQueue::StageCarry(from, to, deleteFrom);
}

void ProgressStore::ForgetProfileRecords()
{
    WalletStore::Forget();
    BonusWordStore::Forget();
    DailyStreakStore::Forget();
    DailyResultQueue::Forget();
}

// The account's stored record is not deleted, so selecting that account again can find it. In
// quarantine the stored profile id stays as well.
void ProgressStore::UseGuest()
{
    StoreState& state = State();
    state.profileId = GuestProfileId;
    state.current = Read(state.profileId);
    if (!Quarantined())
        Prefs().SetString(ProfileKey, GuestProfileId, KeepLastGood());
    ForgetProfileRecords();
    Persist();
}

bool ProgressStore::RecoverFromAuthenticatedCloud(const std::string& localProfileId,
                                                  const std::string& authenticatedProfileId,
                                                  const std::optional<ProgressData>& cloud,
                                                  const std::string& sessionToken)
{
    if (!MayRecover(localProfileId, authenticatedProfileId, sessionToken))
        return false;
    ProgressData record;
    // Checked before Install touches a file, so false means nothing changed. A failure during the
    // install comes out as an exception instead.
    try {
        record = ProgressRules::Normalize(cloud);
    } catch (const std::invalid_argument&) {
        return false;
    }
    Install({authenticatedProfileId, std::move(record), sessionToken, true, false});
    return true;
}

std::optional<std::pair<std::string, ProgressData>> ProgressStore::LastGoodCopy()
{
    const Platform::PlayerPrefs& prefs = Prefs();
    std::string profileId = State().profileId;
    // The active id may be just the guest fallback for an id that did not read. The last-good id
    // then tells whose record to look for; if it is missing or malformed, the active id stands.
    if (prefs.Damaged() || Contains(State().corruptedKeys, ProfileKey)) {
        const auto kept = prefs.ReadLastGood(ProfileKey);
        if (kept && (*kept == GuestProfileId || Engine::Guid::IsGuid(*kept)))
            profileId = *kept;
    }
    const auto text = prefs.ReadLastGood(ProgressKey(profileId));
    if (!text)
        return std::nullopt;
    try {
        return std::pair(profileId, ParseRecord(*text));
    } catch (const std::exception&) {
        // A copy that does not parse or breaks the progress rules counts as no copy.
        return std::nullopt;
    }
}

bool ProgressStore::CanRestoreLastGood()
{
    if (!StorageCorrupted())
        return false;
    std::optional<bool>& checked = State().lastGoodChecksOut;
    if (!checked)
        checked = LastGoodCopy().has_value();
    return *checked;
}

bool ProgressStore::RestoreLastGood()
{
    if (!StorageCorrupted())
        return false;
    // Reads the copy afresh, since CanRestoreLastGood keeps only a yes or no.
    auto copy = LastGoodCopy();
    if (!copy)
        return false;
    // Passes no token: an in-place restore leaves the stored one alone unless its key is marked
    // damaged, and a replaced store starts without one.
    Install({copy->first, std::move(copy->second), std::nullopt, false, false});
    return true;
}

void ProgressStore::StartOver()
{
    if (!StorageCorrupted())
        return;
    const std::string profileId = State().profileId;
    std::optional<std::string> token;
    // Read before Install, because a replaced store holds just the values handed to it.
    try {
        if (Prefs().HasKey(TokenKey))
            token = Prefs().GetString(TokenKey);
    } catch (const std::exception&) {
        // a token that does not read stays behind with the damaged files
    }
    Install({profileId, ProgressRules::Normalize(ProgressData{}), token, false, true});
}

// Refused while the store cannot be written or the disk has too little room for a backup and a
// new store, so a recovery begins only when it can finish. The backup comes first, and it is
// taken back when the new entries cannot be written after all: a failure leaves every file as it was.
void ProgressStore::Install(const Replacement& replacement)
{
    Platform::PlayerPrefs& prefs = Prefs();
    if (prefs.Fault())
        throw Platform::StorageFault::Error(*prefs.Fault());
    std::error_code unknown;
    // A failed space query sets unknown and does not block the install; a full disk then shows
    // when the backup or the entries are written.
    if (const auto space = std::filesystem::space(prefs.folder(), unknown); !unknown && space.available < recoveryRoomBytes)
        throw Platform::StorageFault::Error({Platform::StorageFault::Kind::DiskFull,
                                             std::to_string(space.available) + " bytes free in " + prefs.folder().string() +
                                                 ", too little for a recovery backup and a new store"});
    const std::filesystem::path backup = WriteRecoveryBackup(replacement.profileId);
    try {
        // This branch hands over the profile id, its record and perhaps a token, and nothing else.
        // The in-place branch edits the existing store, so entries it does not name remain.
        if (replacement.wholeStore || prefs.Damaged()) {
            std::vector<Platform::PlayerPrefs::Value> values{
                {std::string(ProfileKey), replacement.profileId, KeepLastGood()},
                {ProgressKey(replacement.profileId), Platform::Json::ToJson(replacement.record), KeepLastGood()}};
            if (replacement.token)
                values.push_back({std::string(TokenKey), *replacement.token, {}});
            prefs.ReplaceStore(values);
        } else {
            ApplyInPlace(replacement);
        }
    } catch (...) {
        // The error-code form of remove does not throw for a file-system failure, so the original
        // exception is the one passed on.
        std::error_code ignored;
        std::filesystem::remove(backup, ignored);
        throw;
    }
    StoreState& state = State();
    // Cleared only once the entries are written. After an exception the marks stay, and
    // RestoreLastGood and StartOver, which require them, can be tried again.
    state.corruptedKeys.clear();
    state.storageCorrupted = false;
    state.lastGoodChecksOut.reset();
    state.profileId = replacement.profileId;
    state.current = replacement.record;
    ForgetProfileRecords();
    Persist();
}

// The damaged entries make way for the replacement in one save, or nothing changes.
void ProgressStore::ApplyInPlace(const Replacement& replacement)
{
    Platform::PlayerPrefs& prefs = Prefs();
    const bool saved = prefs.SaveOrUndo([&] {
        // Deletions come first: a damaged key that is also set below then ends with its new value
        // instead of being removed.
        for (const std::string& key : State().corruptedKeys)
            prefs.DeleteKey(key);
        if (replacement.dropGuest)
            prefs.DeleteKey(ProgressKey(GuestProfileId));
        prefs.SetString(ProfileKey, replacement.profileId, KeepLastGood());
        if (replacement.token)
            prefs.SetString(TokenKey, *replacement.token);
        prefs.SetString(ProgressKey(replacement.profileId), Platform::Json::ToJson(replacement.record), KeepLastGood());
    });
    if (!saved)
        throw WriteFault(prefs);
}

// The name streak gives korvel.streak. plus the active id, the very key DailyStreakStore uses, so
// a new name must not match one that another store owns.
std::string ProgressStore::ProfileRecordKey(std::string_view name)
{
    return "korvel." + std::string(name) + "." + State().profileId;
}

std::optional<std::string> ProgressStore::ReadProfileRecord(std::string_view name)
{
    const std::string key = ProfileRecordKey(name);
    const std::string text = ReadProtectedString(key, "");
    // A missing entry, one that cannot be read and an empty text all give nullopt; the caller
    // cannot tell them apart.
    if (text.empty())
        return std::nullopt;
    return text;
}

bool ProgressStore::HasProfileRecord(std::string_view name)
{
    try {
        return Prefs().HasKey(ProfileRecordKey(name));
    } catch (const std::exception&) {
        return false;  // a store that cannot be read holds nothing to offer
    }
}

// False has two meanings: in quarantine the text is dropped, while after a failed save it stays
// pending for the retry.
bool ProgressStore::WriteProfileRecord(std::string_view name, std::string_view text)
{
    const std::string key = ProfileRecordKey(name);
    if (Quarantined()) {
        Engine::Log::Warning("Korvel: " + key + " was not saved: the store is in quarantine.");
        return false;
    }
    Prefs().SetString(key, text);
    return Commit(key);
}

void ProgressStore::DeleteProfileRecord(std::string_view name)
{
    const std::string key = ProfileRecordKey(name);
    // With no entry to delete, the save is skipped as well.
    if (Quarantined() || !HasProfileRecord(name))
        return;
    Prefs().DeleteKey(key);
    Commit(key);
}

// Saves the whole preference store, including entries staged elsewhere; the key serves only to
// name the record in the warning.
bool ProgressStore::Commit(std::string_view key)
{
    if (Prefs().Save())
        return true;
    Engine::Log::Warning("Korvel: " + std::string(key) + " could not be saved to disk.");
    return false;
}

bool ProgressStore::MayRecover(const std::string& localProfileId, const std::string& authenticatedProfileId,
                               const std::string& sessionToken)
{
    const std::string& active = State().profileId;
    // Both ids must be the same GUID, and the active profile must be that one or the guest:
    // recovering account A while account B is active is refused.
    return !Engine::Text::IsBlank(localProfileId) && !Engine::Text::IsBlank(authenticatedProfileId) && localProfileId == authenticatedProfileId &&
           Engine::Guid::IsGuid(authenticatedProfileId) && (active == GuestProfileId || active == localProfileId) &&
           !Engine::Text::IsBlank(sessionToken);
}

std::vector<RecoveryBackup::Entry> ProgressStore::BackupEntries(const std::string& profileId)
{
    // Damaged keys come first, then the entries a recovery may overwrite or delete. AddOnce keeps
    // a key that belongs to both groups from being listed twice.
    std::vector<std::string> keys = State().corruptedKeys;
    for (const std::string& key : {std::string(ProfileKey), std::string(TokenKey), ProgressKey(GuestProfileId),
                                   ProgressKey(profileId)})
        AddOnce(keys, key);
    const Platform::PlayerPrefs& prefs = Prefs();
    std::vector<RecoveryBackup::Entry> entries;
    for (const std::string& key : keys) {
        std::string rawKey = prefs.InternalName(key);
        // Keys without a stored entry are left out. The others are copied in raw form, since a
        // damaged value may not come through GetString.
        if (prefs.HasRawEntry(rawKey))
            entries.push_back({key, rawKey, prefs.GetRawString(rawKey)});
    }
    return entries;
}

// Written before anything is deleted. The backup names the profile the recovery installs.
std::filesystem::path ProgressStore::WriteRecoveryBackup(const std::string& profileId)
{
    const std::string text = RecoveryBackup::Text(RecoveryBackup::Clock::now(), profileId, BackupEntries(profileId));
    const std::filesystem::path folder = Platform::FileSystem::PersistentDataPath() / RecoveryBackupFolder;
    try {
        Platform::FileSystem::CreateDirectory(folder);
        // The new GUID in the name keeps apart two backups written at the same moment.
        const std::filesystem::path file = std::filesystem::absolute(
            folder / RecoveryBackup::FileName(RecoveryBackup::Clock::now(), Engine::Guid::NewGuid()));
        State().lastRecoveryBackupPath = file.string();
        Platform::FileSystem::WriteAllTextWithBom(file, text);
        return file;
    } catch (const std::filesystem::filesystem_error& error) {
        // Converted so that callers meet the same error type as for a failed write; other
        // exceptions pass through unchanged.
        throw Platform::StorageFault::Error(Platform::StorageFault::FromFilesystemError(error));
    }
}

std::string ProgressStore::EscapeJson(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
    // Works byte by byte: the bytes of a multi-byte UTF-8 character never equal these ASCII codes,
    // so accented text passes whole. The text a"b becomes a\"b.
    for (const char c : value) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '"': escaped += "\\\""; break;
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Returns what is held in memory to its starting state and drops the listeners of both events
// without raising them. No stored entry is deleted here; the guest profile is active until
// Initialize runs again.
void ProgressStore::Reset()
{
    State() = StoreState{};
    Changed.Clear();
    ForgetProfileRecords();
    WalletStore::Changed.Clear();
    Platform::PlayerPrefs::CloseShared();
}

}  // namespace Korvel::WordConnect
