/*
 * Remembers the tutorial steps seen as one JSON list in a record of the active profile. Nothing is
 * cached here: Seen and MarkSeen both fetch the record through Stored, so a change of profile
 * takes effect at the next call.
 */
#include "Progress/TutorialProgress.h"

#include "Platform/Json.h"
#include "Progress/ProgressStore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvel::WordConnect {
namespace {

constexpr std::string_view recordName = "tutorial";

// {"seen":["hand",…]}
struct TutorialRecord {
    std::vector<std::string> seen;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("seen", self.seen);
    }
};

// A record that cannot be read counts as nothing seen.
TutorialRecord Stored()
{
    const std::optional<std::string> text = ProgressStore::ReadProfileRecord(recordName);
    if (!text)
        return {};
    try {
        return Platform::Json::FromJson<TutorialRecord>(*text);
    } catch (const Platform::Json::Error&) {
        // Unlike StoredRecords::Read, text that does not parse is not marked as damaged here; the
        // next MarkSeen writes a new list over it.
        return {};
    }
}

bool Holds(const TutorialRecord& record, std::string_view step)
{
    return std::find(record.seen.begin(), record.seen.end(), step) != record.seen.end();
}

}  // namespace

bool TutorialProgress::Seen(std::string_view step) { return Holds(Stored(), step); }

void TutorialProgress::MarkSeen(std::string_view step)
{
    TutorialRecord record = Stored();
    // Stopping here keeps each step in the list once and spares a write.
    if (Holds(record, step))
        return;
    record.seen.emplace_back(step);
    ProgressStore::WriteProfileRecord(recordName, Platform::Json::ToJson(record));
}

void TutorialProgress::Reset() { ProgressStore::DeleteProfileRecord(recordName); }

}  // namespace Korvel::WordConnect
