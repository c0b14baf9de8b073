#pragma once

#include "Engine/Core/Event.h"
#include "Progress/ProgressData.h"
#include "Progress/RecoveryBackup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::WordConnect {

// The one owner of the player's level progress: the active profile (the guest or a signed-in
// account) and its record, kept in the app's preference store. The profile's other records (its
// wallet and bonus words) follow it: signing in carries them along as it carries the progress. A stored value that fails its check
// puts the store in quarantine until a recovery succeeds or the app restarts: it then writes no
// progress and no profile, and the account service uploads nothing. Main thread only.
class ProgressStore {
public:
    static constexpr std::string_view GuestProfileId = "guest";
    static constexpr std::string_view ProfileKey = "korvel.profile";
    static constexpr std::string_view ProgressKeyPrefix = "korvel.progress.";
    static constexpr std::string_view TokenKey = "korvel.token";
    static constexpr std::string_view RecoveryBackupFolder = "recovery-backups";
    static constexpr std::string_view InvalidProfileId = "Invalid profile ID";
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

    static void Initialize();
    static std::string ReadProtectedString(const std::string& key, const std::string& fallback);
    // Throws std::invalid_argument: InvalidProfileId for an id that is not a GUID, or the progress
    // rules' message for an invalid or absent cloud record; nothing changes then.
    static void SelectProfile(const std::string& id, const std::optional<ProgressData>& cloud, bool preserveCurrent);
    static void UseGuest();
    // Throws the progress rules' std::invalid_argument for an invalid cloud record.
    static void MergeCloud(const std::optional<ProgressData>& cloud);
    // False, changing nothing, when the recovery is not allowed; file errors of the backup throw.
    // A preference store that cannot be read is set aside whole (see PlayerPrefs) before the
    // recovered record is written.
    static bool RecoverFromAuthenticatedCloud(const std::string& localProfileId, const std::string& authenticatedProfileId,
                                              const std::optional<ProgressData>& cloud, const std::string& sessionToken);
    // A first completion, and one that raises the level's stars, earns coins in the same save.
    static void CompleteLevel(int level, float score);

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
    static ProgressData Read(const std::string& id);
    static void CarryProfileRecords(const std::string& from, const std::string& to, bool deleteFrom);
    static void ForgetProfileRecords();
    static void Persist();
    static ProgressData& Current();
    static std::string ProgressKey(std::string_view id);
    static std::string ProfileRecordKey(std::string_view name);
    static bool Commit(std::string_view key);
    static bool MayRecover(const std::string& localProfileId, const std::string& authenticatedProfileId,
                           const std::string& sessionToken);
    static std::vector<RecoveryBackup::Entry> BackupEntries(const std::string& authenticatedProfileId);
    static void WriteRecoveryBackup(const std::string& authenticatedProfileId);
};

}  // namespace Korvel::WordConnect
