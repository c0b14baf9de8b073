#include "Progress/ProgressStore.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"
#include "Platform/FileSystem.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/BonusWordStore.h"
#include "Progress/CoinRules.h"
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
    int32_t version = 0;
    std::optional<ProgressData> current;
    std::vector<std::string> corruptedKeys;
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

}  // namespace

const std::string& ProgressStore::ProfileId() { return State().profileId; }

bool ProgressStore::StorageCorrupted() { return State().storageCorrupted; }

const std::optional<std::string>& ProgressStore::LastRecoveryBackupPath() { return State().lastRecoveryBackupPath; }

int32_t ProgressStore::Version() { return State().version; }

const std::vector<std::string>& ProgressStore::CorruptedKeys() { return State().corruptedKeys; }

ProgressData ProgressStore::Snapshot() { return ProgressRules::Normalize(Current()); }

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
    if (!key.empty())
        AddOnce(state.corruptedKeys, key);
    Engine::Log::Warning(IntegrityWarning);
}

std::string ProgressStore::ReadProtectedString(const std::string& key, const std::string& fallback)
{
    try {
        Platform::PlayerPrefs& prefs = Prefs();
        return prefs.HasKey(key) ? prefs.GetString(key) : fallback;
    } catch (const std::exception&) {
        MarkStorageCorrupted(key);
        return fallback;
    }
}

// Never fails: a damaged record reads as empty progress and leaves the store corrupted.
ProgressData ProgressStore::Read(const std::string& id)
{
    const auto normalize = [](const ProgressData& data) { return ProgressRules::Normalize(data); };
    return StoredRecords::Read<ProgressData>(ProgressKey(id), normalize).value_or(ProgressRules::Normalize(ProgressData{}));
}

void ProgressStore::Persist()
{
    Platform::PlayerPrefs& prefs = Prefs();
    if (!Quarantined())
        prefs.SetString(ProgressKey(State().profileId), Platform::Json::ToJson(Current()));
    prefs.Save();
    ++State().version;
    Changed.Raise();
}

void ProgressStore::Initialize()
{
    StoreState& state = State();
    state.profileId = ReadProtectedString(std::string(ProfileKey), std::string(GuestProfileId));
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
    if (!ProgressRules::IsUnlocked(snapshot, level) || !(score >= 0.0f && score <= 1.0f))
        return;
    LevelProgress& entry = snapshot.levels[level - 1];
    const int64_t coins = CoinRules::ForCompletion(entry.completed, entry.score, score);
    entry.completed = true;
    entry.score = std::max(score, entry.score);
    State().current = std::move(snapshot);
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
    State().current = ProgressRules::Merge(snapshot, cloud);
    Persist();
}

void ProgressStore::SelectProfile(const std::string& id, const std::optional<ProgressData>& cloud, bool preserveCurrent)
{
    if (!Engine::Guid::IsGuid(id))
        throw std::invalid_argument(std::string(InvalidProfileId));
    StoreState& state = State();
    const bool wasGuest = state.profileId == GuestProfileId;
    const std::optional<ProgressData> guest = wasGuest ? std::optional(Snapshot()) : std::nullopt;
    const std::optional<ProgressData> local = preserveCurrent ? std::optional(Snapshot()) : std::nullopt;
    ProgressData merged = ProgressRules::Merge(Read(id), cloud);
    // Quarantine as it stands after reading the account: a damaged account record takes in nothing local.
    if (local && !Quarantined())
        merged = ProgressRules::Merge(merged, *local);
    if (guest && !Quarantined())
        merged = ProgressRules::Merge(merged, *guest);
    const std::string previous = state.profileId;
    state.profileId = id;
    state.current = std::move(merged);
    if (!Quarantined()) {
        Prefs().SetString(ProfileKey, id);
        if (wasGuest)
            Prefs().DeleteKey(ProgressKey(GuestProfileId));
        if (wasGuest || preserveCurrent)
            CarryProfileRecords(previous, id, wasGuest);
    }
    ForgetProfileRecords();
    Persist();
}

// The wallet and bonus words go where the progress goes, in the same save.
void ProgressStore::CarryProfileRecords(const std::string& from, const std::string& to, bool deleteFrom)
{
    WalletStore::StageCarry(from, to, deleteFrom);
    BonusWordStore::StageCarry(from, to, deleteFrom);
}

void ProgressStore::ForgetProfileRecords()
{
    WalletStore::Forget();
    BonusWordStore::Forget();
}

void ProgressStore::UseGuest()
{
    StoreState& state = State();
    state.profileId = GuestProfileId;
    state.current = Read(state.profileId);
    if (!Quarantined())
        Prefs().SetString(ProfileKey, GuestProfileId);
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
    try {
        record = ProgressRules::Normalize(cloud);
    } catch (const std::invalid_argument&) {
        return false;
    }
    WriteRecoveryBackup(authenticatedProfileId);

    StoreState& state = State();
    Platform::PlayerPrefs& prefs = Prefs();
    // A store that cannot be read could take in nothing: its files are kept aside and a new one begins.
    prefs.SetAsideDamagedFiles();
    for (const std::string& key : state.corruptedKeys)
        prefs.DeleteKey(key);
    state.corruptedKeys.clear();
    prefs.DeleteKey(ProgressKey(GuestProfileId));
    state.storageCorrupted = false;
    state.profileId = authenticatedProfileId;
    state.current = std::move(record);
    prefs.SetString(ProfileKey, authenticatedProfileId);
    prefs.SetString(TokenKey, sessionToken);
    ForgetProfileRecords();
    Persist();
    return true;
}

std::string ProgressStore::ProfileRecordKey(std::string_view name)
{
    return "korvel." + std::string(name) + "." + State().profileId;
}

std::optional<std::string> ProgressStore::ReadProfileRecord(std::string_view name)
{
    const std::string key = ProfileRecordKey(name);
    const std::string text = ReadProtectedString(key, "");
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
    if (Quarantined() || !HasProfileRecord(name))
        return;
    Prefs().DeleteKey(key);
    Commit(key);
}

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
    return !Engine::Text::IsBlank(localProfileId) && !Engine::Text::IsBlank(authenticatedProfileId) && localProfileId == authenticatedProfileId &&
           Engine::Guid::IsGuid(authenticatedProfileId) && (active == GuestProfileId || active == localProfileId) &&
           !Engine::Text::IsBlank(sessionToken);
}

std::vector<RecoveryBackup::Entry> ProgressStore::BackupEntries(const std::string& authenticatedProfileId)
{
    std::vector<std::string> keys = State().corruptedKeys;
    for (const std::string& key : {std::string(ProfileKey), std::string(TokenKey), ProgressKey(GuestProfileId),
                                   ProgressKey(authenticatedProfileId)})
        AddOnce(keys, key);
    const Platform::PlayerPrefs& prefs = Prefs();
    std::vector<RecoveryBackup::Entry> entries;
    for (const std::string& key : keys) {
        std::string rawKey = prefs.InternalName(key);
        if (prefs.HasRawEntry(rawKey))
            entries.push_back({key, rawKey, prefs.GetRawString(rawKey)});
    }
    return entries;
}

// Written before anything is deleted.
void ProgressStore::WriteRecoveryBackup(const std::string& authenticatedProfileId)
{
    const std::string text =
        RecoveryBackup::Text(RecoveryBackup::Clock::now(), authenticatedProfileId, BackupEntries(authenticatedProfileId));
    const std::filesystem::path folder = Platform::FileSystem::PersistentDataPath() / RecoveryBackupFolder;
    Platform::FileSystem::CreateDirectory(folder);
    const std::filesystem::path file = std::filesystem::absolute(
        folder / RecoveryBackup::FileName(RecoveryBackup::Clock::now(), Engine::Guid::NewGuid()));
    State().lastRecoveryBackupPath = file.string();
    Platform::FileSystem::WriteAllTextWithBom(file, text);
}

std::string ProgressStore::EscapeJson(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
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

void ProgressStore::Reset()
{
    State() = StoreState{};
    Changed.Clear();
    ForgetProfileRecords();
    WalletStore::Changed.Clear();
    Platform::PlayerPrefs::CloseShared();
}

}  // namespace Korvel::WordConnect
