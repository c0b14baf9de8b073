/*
 * Keeps each unfinished level's text as a profile record of the progress store, named by the level
 * number, so level 12 uses "resume.12" and the store's own profile and quarantine rules apply to
 * it.
 */
#include "Progress/SuspendedLevels.h"

#include "Progress/ProgressStore.h"

namespace Korvel::WordConnect {

std::string SuspendedLevels::RecordName(int level) { return "resume." + std::to_string(level); }

std::optional<std::string> SuspendedLevels::Read(int level) { return ProgressStore::ReadProfileRecord(RecordName(level)); }

bool SuspendedLevels::Has(int level) { return ProgressStore::HasProfileRecord(RecordName(level)); }

bool SuspendedLevels::Save(int level, const std::string& record) { return ProgressStore::WriteProfileRecord(RecordName(level), record); }

void SuspendedLevels::Clear(int level) { ProgressStore::DeleteProfileRecord(RecordName(level)); }

}  // namespace Korvel::WordConnect
