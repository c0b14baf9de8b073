/*
 * Keeps the active profile's streak in a memory cache over its stored record. Completing a day and
 * merging a cloud copy both compute a new value with the pure rules and hand it to one save step,
 * which skips an unchanged value. Carrying a streak to another profile works on the stored records
 * directly and then empties the cache.
 */
#include "Progress/DailyStreakStore.h"

#include "Engine/Core/Log.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/DailyStreakRules.h"
#include "Progress/ProfileRecordCache.h"
#include "Progress/ProgressStore.h"
#include "Progress/StoredRecords.h"


namespace Korvel::WordConnect {
namespace {

ProfileRecordCache<DailyStreak>& Cache()
{
    static ProfileRecordCache<DailyStreak> cache;
    return cache;
}

}  // namespace

std::string DailyStreakStore::StreakKey(std::string_view profileId) { return std::string(StreakKeyPrefix) + std::string(profileId); }

DailyStreak DailyStreakStore::Read(const std::string& profileId)
{
    return StoredRecords::Read<DailyStreak>(StreakKey(profileId), DailyStreakRules::Normalize).value_or(DailyStreak{});
}

DailyStreak& DailyStreakStore::Active() { return Cache().Active(&DailyStreakStore::Read); }

DailyStreak DailyStreakStore::Snapshot() { return Active(); }

int32_t DailyStreakStore::Current(int32_t today) { return DailyStreakRules::Current(Active(), today); }

void DailyStreakStore::Complete(int32_t day) { Save(DailyStreakRules::Complete(Active(), day)); }

void DailyStreakStore::MergeCloud(const DailyStreak& cloud) { Save(DailyStreakRules::Merge(Active(), cloud)); }

// A failed save keeps the streak pending beside the progress; the store shows the fault and retries.
void DailyStreakStore::Save(const DailyStreak& streak)
{
    // Active() runs first, so damage found by the first read already blocks the write. It also
    // ties the cache to the current profile, which Replace below relies on: Replace swaps the
    // record and leaves the cached id alone.
    if (streak == Active() || ProgressStore::Quarantined())
        return;
    StoredRecords::Write(StreakKey(ProgressStore::ProfileId()), streak);
    Cache().Replace(streak);
    if (!Platform::PlayerPrefs::Shared().Save())
        Engine::Log::Warning("Korvel: the daily streak is kept in memory until the store can save it.");
}

void DailyStreakStore::StageCarry(const std::string& from, const std::string& to, bool deleteFrom)
{
    if (from == to)
        return;
    const DailyStreak source = Read(from);
    const DailyStreak target = Read(to);
    // Tested after both reads, so damage in either record leaves both untouched.
    if (ProgressStore::Quarantined())
        return;
    if (source.length > 0)
        StoredRecords::Write(StreakKey(to), DailyStreakRules::Merge(target, source));
    if (deleteFrom)
        StoredRecords::Delete(StreakKey(from));
    Forget();
}

void DailyStreakStore::Forget() { Cache().Forget(); }

}  // namespace Korvel::WordConnect
