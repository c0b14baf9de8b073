/*
 * Holds a short queue of daily results for each profile. Enqueue and Remove build a changed list
 * from the cached one and hand it to Save, which writes the record, replaces the cache and saves
 * the preferences. With does the merging for both Enqueue and StageCarry, so the two share the
 * same rules on dates, order and size.
 */
#include "Progress/DailyResultQueue.h"

#include "Engine/Core/Log.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/ProfileRecordCache.h"
#include "Progress/ProgressStore.h"
#include "Progress/StoredRecords.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::WordConnect {
namespace {

// The stored form.
struct QueuedResults {
    std::vector<DailyResult> results;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("results", self.results);
    }
};

ProfileRecordCache<std::vector<DailyResult>>& Cache()
{
    static ProfileRecordCache<std::vector<DailyResult>> cache;
    return cache;
}

// A time that is not a number fails too, since no comparison with NaN holds.
bool Valid(const DailyResult& result)
{
    return !result.date.empty() && result.displayScore >= 0 && result.timeTaken >= 0 && result.hintsUsed >= 0;
}

// One invalid result, or more than MaxResults of them, rejects the whole record.
QueuedResults Checked(const QueuedResults& queued)
{
    if (queued.results.size() > DailyResultQueue::MaxResults || !std::all_of(queued.results.begin(), queued.results.end(), Valid))
        throw std::invalid_argument("Invalid daily results");
    return queued;
}

// One result per date, the better one; the latest MaxResults dates, oldest first.
std::vector<DailyResult> With(std::vector<DailyResult> results, const DailyResult& result)
{
    const auto same = std::find_if(results.begin(), results.end(), [&](const DailyResult& r) { return r.date == result.date; });
    // With 120 points queued for a date, 120 points in a shorter time replace them; an exact tie
    // leaves the queued result in place.
    if (same == results.end())
        results.push_back(result);
    else if (result.BetterThan(*same))
        *same = result;
    // Dates written as YYYY-MM-DD sort as text in calendar order. The trim below relies on this to
    // drop the oldest: of eight results it erases the first and keeps seven.
    std::sort(results.begin(), results.end(), [](const DailyResult& a, const DailyResult& b) { return a.date < b.date; });
    if (results.size() > DailyResultQueue::MaxResults)
        results.erase(results.begin(), results.end() - static_cast<std::ptrdiff_t>(DailyResultQueue::MaxResults));
    return results;
}

}  // namespace

std::string DailyResultQueue::QueueKey(std::string_view profileId) { return std::string(QueueKeyPrefix) + std::string(profileId); }

std::vector<DailyResult> DailyResultQueue::Read(const std::string& profileId)
{
    return StoredRecords::Read<QueuedResults>(QueueKey(profileId), Checked).value_or(QueuedResults{}).results;
}

std::vector<DailyResult>& DailyResultQueue::Active() { return Cache().Active(&DailyResultQueue::Read); }

std::vector<DailyResult> DailyResultQueue::Pending() { return Active(); }

void DailyResultQueue::Enqueue(const DailyResult& result)
{
    if (!Valid(result)) {
        Engine::Log::Warning("Korvel: a daily result without a date or with negative figures was not queued.");
        return;
    }
    Save(With(Active(), result));
}

void DailyResultQueue::Remove(const DailyResult& result)
{
    // A copy, so that Save can still compare the shortened list with the cached one.
    std::vector<DailyResult> results = Active();
    std::erase(results, result);
    Save(std::move(results));
}

// A failed save keeps the queue pending beside the progress; the store shows the fault and retries.
void DailyResultQueue::Save(std::vector<DailyResult> results)
{
    // An unchanged list ends here without a write, as when Remove finds no match or Enqueue brings
    // a worse result for a queued date.
    if (results == Active() || ProgressStore::Quarantined())
        return;
    StoredRecords::Write(QueueKey(ProgressStore::ProfileId()), QueuedResults{results});
    // Replaced before the save, so Pending returns the new list even when saving fails. The write
    // above has to come first, because this moves the list away.
    Cache().Replace(std::move(results));
    if (!Platform::PlayerPrefs::Shared().Save())
        Engine::Log::Warning("Korvel: the daily results are kept in memory until the store can save them.");
}

void DailyResultQueue::StageCarry(const std::string& from, const std::string& to, bool deleteFrom)
{
    // For equal ids, deleteFrom would remove the queue that was just written.
    if (from == to)
        return;
    const std::vector<DailyResult> source = Read(from);
    std::vector<DailyResult> target = Read(to);
    if (ProgressStore::Quarantined())
        return;
    if (!source.empty()) {
        // Adding the results one by one applies the queue's rules to the union: a date in both
        // profiles keeps its better result, and the oldest dates beyond the limit drop out.
        for (const DailyResult& result : source)
            target = With(std::move(target), result);
        StoredRecords::Write(QueueKey(to), QueuedResults{target});
    }
    // Applies to an empty source as well, although nothing was written to the target then.
    if (deleteFrom)
        StoredRecords::Delete(QueueKey(from));
    // The active profile may be either of the two, so its cached queue can be out of date.
    Forget();
}

void DailyResultQueue::Forget() { Cache().Forget(); }

}  // namespace Korvel::WordConnect
