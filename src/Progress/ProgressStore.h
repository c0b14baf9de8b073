#pragma once

#include "Engine/Core/Event.h"
#include "Platform/PlayerPrefs.h"
#include "Platform/StorageFault.h"
#include "Progress/ProgressData.h"
#include "Progress/RecoveryBackup.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::WordConnect {

// The one owner of the player's level progress: the active profile (the guest or a signed-in
// account) and its record, kept in the app's preference store. The profile's other records (its
// wallet, bonus words, daily streak and unsent daily results) follow it: signing in carries them
// along as it carries the progress. A stored value that fails its check
// puts the store in quarantine until a recovery succeeds or the app restarts: it then writes no
// progress and no profile, and the account service uploads nothing.
//
// Files that cannot be read or written (StoreFault) are no damage: what can be read is read, new
// results stay in memory and every save is tried again until one succeeds. Every save of a record
// merges it with what is stored at that moment, so a second writer on the same folder never loses
// a level, and leaves a sealed last-good copy of it beside the store. Main thread only.
class ProgressStore {
public:
    static constexpr std::string_view GuestProfileId = "guest";
    static constexpr std::string_view ProfileKey = "korvel.profile";
    static constexpr std::string_view ProgressKeyPrefix = "korvel.progress.";
    static constexpr std::string_view TokenKey = "korvel.token";
    static constexpr std::string_view RecoveryBackupFolder = "recovery-backups";
    static constexpr std::string_view InvalidProfileId = "Invalid profile ID";
    // Free room a recovery needs before it starts: the backup, a new store and its journals.
    static constexpr uintmax_t recoveryRoomBytes = 256 * 1024;
    static constexpr std::string_view IntegrityWarning =
        "Korvel: save integrity check failed; cloud upload paused for this session.";

    ProgressStore() = delete;

    // Raised after every persist.
    static inline Engine::Event<> Changed;

    static const std::string& ProfileId();
    static bool StorageCorrupted();
    static bool Quarantined() { return StorageCorrupted(); }
    static const std::optional<std::string>& LastRecoveryBackupPath();
    static int32_t Version();
    // The storage keys found damaged since the start, in the order they were found.
    static const std::vector<std::string>& CorruptedKeys();
    // A fresh canonical copy of the active record, loaded first if need be.
    static ProgressData Snapshot();
    // Why the stored progress cannot be read or written just now; none while it can.
    static std::optional<Platform::StorageFault> StoreFault();
    // Progress (or another change) is kept in memory because its save failed.
    static bool SavePending();
    // Whether the store could read what was stored (when not, progress starts empty in memory).
    static bool StoreReadable();

    static void Initialize();
    static std::string ReadProtectedString(const std::string& key, const std::string& fallback);
    // Throws std::invalid_argument: InvalidProfileId for an id that is not a GUID, or the progress
    // rules' message for an invalid or absent cloud record; nothing changes then.
    static void SelectProfile(const std::string& id, const std::optional<ProgressData>& cloud, bool preserveCurrent);
    static void UseGuest();
    // Throws the progress rules' std::invalid_argument for an invalid cloud record.
    static void MergeCloud(const std::optional<ProgressData>& cloud);
    // False, changing nothing, when the recovery is not allowed. A store that cannot be written,
    // or a backup or new record that cannot be, throws StorageFault::Error with every file as it
    // was. A preference store that cannot be read is set aside whole (see PlayerPrefs) for one
    // holding the recovered record.
    static bool RecoverFromAuthenticatedCloud(const std::string& localProfileId, const std::string& authenticatedProfileId,
                                              const std::optional<ProgressData>& cloud, const std::string& sessionToken);
    // A first completion, and one that raises the level's stars, earns coins in the same save.
    static void CompleteLevel(int level, float score);
    // Tries a failed save again; the record takes in what the save merged from the stored one.
    static void RetrySave();

    // While quarantined: whether this device's last-good copy of the progress checks out.
    static bool CanRestoreLastGood();
    // Backs up the damaged entries, then puts the last-good copy in their place; false when there
    // is no copy to restore. A store that cannot be written throws StorageFault::Error, every file
    // left as it was.
    static bool RestoreLastGood();
    // Backs up the damaged entries, then moves every file of the store untouched into a
    // damaged-store-… folder and begins empty progress for the active profile (its session token
    // kept when it still reads). Throws StorageFault::Error as RestoreLastGood does.
    static void StartOver();

    // Records of the active profile kept beside its progress, never inside it (a level left
    // unfinished, the tutorial steps seen): each under "korvel." + name + "." + the profile id.
    // A value that fails its check reads as none and is marked as any other. While quarantined
    // nothing is written or deleted; a write that is refused or does not reach the disk returns
    // false and is logged.
    static std::optional<std::string> ReadProfileRecord(std::string_view name);
    static bool HasProfileRecord(std::string_view name);
    static bool WriteProfileRecord(std::string_view name, std::string_view text);
    static void DeleteProfileRecord(std::string_view name);

    static std::string EscapeJson(std::string_view value);

    // Marks a stored value as damaged (the store enters quarantine) and logs the warning; for the
    // other records kept per profile too.
    static void MarkStorageCorrupted(const std::string& key);

    // Back to the state of a fresh start (nothing loaded or marked, no subscribers) with the app's
    // preference store closed, so the next use opens it in the data folder set then.
    static void Reset();

private:
    // What a recovery puts in place of the damaged entries.
    struct Replacement {
        std::string profileId;
        ProgressData record;
        std::optional<std::string> token;
        bool dropGuest = false;   // the guest's progress moves into the account
        bool wholeStore = false;  // every file of the store is set aside
    };
    static ProgressData Read(const std::string& id);
    static void CarryProfileRecords(const std::string& from, const std::string& to, bool deleteFrom);
    static void ForgetProfileRecords();
    static void Persist();
    static void ReloadAfterSave();
    static ProgressData& Current();
    static std::string ProgressKey(std::string_view id);
    static Platform::PlayerPrefs::SavePolicy RecordPolicy();
    static std::optional<std::pair<std::string, ProgressData>> LastGoodCopy();
    static void Install(const Replacement& replacement);
    static void ApplyInPlace(const Replacement& replacement);
    static std::string ProfileRecordKey(std::string_view name);
    static bool Commit(std::string_view key);
    static bool MayRecover(const std::string& localProfileId, const std::string& authenticatedProfileId,
                           const std::string& sessionToken);
    static std::vector<RecoveryBackup::Entry> BackupEntries(const std::string& profileId);
    static std::filesystem::path WriteRecoveryBackup(const std::string& profileId);
};

}  // namespace Korvel::WordConnect
