#pragma once

#include "Progress/DailyStreak.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::WordConnect {

// The active profile's daily streak, kept beside its progress under "korvel.streak." followed by
// the profile id, read and saved like the wallet: a value that fails its check marks the store
// corrupted and reads as no streak; a save that fails stays pending and is retried with the
// progress. The account service syncs it inside the wallet's cloud record. Follows the progress
// store's profile and quarantine. Days are counted since 1970-01-01. Main thread only.
class DailyStreakStore {
public:
    static constexpr std::string_view StreakKeyPrefix = "korvel.streak.";

    DailyStreakStore() = delete;

    static DailyStreak Snapshot();
    // The run shown on `today` (a missed day ends it).
    static int32_t Current(int32_t today);

    // Records the completed puzzle of `day`; a replay changes nothing. Nothing changes while the
    // store is quarantined.
    static void Complete(int32_t day);
    // Merges the account service's copy; throws the streak rules' std::invalid_argument for an
    // invalid one, changing nothing.
    static void MergeCloud(const DailyStreak& cloud);

    // Without saving: the streak of profile `from` merges into that of `to`.
    static void StageCarry(const std::string& from, const std::string& to, bool deleteFrom);

    static std::string StreakKey(std::string_view profileId);
    // Drops what is held in memory; the next use reads the store again.
    static void Forget();

private:
    static DailyStreak& Active();
    static DailyStreak Read(const std::string& profileId);
    static void Save(const DailyStreak& streak);
};

}  // namespace Korvel::WordConnect
