/*
 * Builds the list of levels from a snapshot of the stored progress, the unlock rules, the
 * suspended levels and the numbers marked unavailable. Load replaces the whole list, and runs on
 * the store's Changed event as well as on direct calls. A span from Data views that list, so it
 * should be used before the next Load and fetched again after it.
 */
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"

#include "Progress/ProgressRules.h"
#include "Progress/ProgressStore.h"
#include "Progress/SuspendedLevels.h"

#include <algorithm>

namespace Vyn::MinigameBase::LevelSelect {

using Korvel::WordConnect::ProgressRules;
using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::SuspendedLevels;

LevelDatabase::LevelDatabase() : _progressChanged(ProgressStore::Changed.Subscribe(this, &LevelDatabase::Load)) {}

int LevelDatabase::LevelCount() const { return ProgressRules::LevelCount; }

std::span<const LevelData> LevelDatabase::Data()
{
    if (static_cast<int>(_data.size()) != LevelCount())
        Load();
    return _data;
}

void LevelDatabase::Load()
{
    const auto snapshot = ProgressStore::Snapshot();
    std::vector<LevelData> data;
    data.reserve(static_cast<size_t>(LevelCount()));
    for (int i = 0; i < LevelCount(); ++i) {
        const bool unavailable = std::find(_unavailableLevels.begin(), _unavailableLevels.end(), i + 1) != _unavailableLevels.end();
        const bool locked = !ProgressRules::IsUnlocked(snapshot, i + 1);
        // A locked or unavailable level is not resumable, even when a suspended state exists for
        // it.
        data.push_back({i + 1, snapshot.levels[static_cast<size_t>(i)].score, locked, unavailable,
                        !locked && !unavailable && SuspendedLevels::Has(i + 1)});
    }
    _data = std::move(data);
}

void LevelDatabase::CompleteLevel(int level, float score)
{
    ProgressStore::CompleteLevel(level, score);
    // Makes the list current on return, whether or not the store raised Changed.
    Load();
}

void LevelDatabase::SetLocked(int /*index*/, bool /*isLocked*/) { Load(); }

}  // namespace Vyn::MinigameBase::LevelSelect
