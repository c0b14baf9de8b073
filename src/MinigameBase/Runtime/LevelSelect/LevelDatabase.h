#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "MinigameBase/Runtime/LevelSelect/LevelData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Vyn::MinigameBase::LevelSelect {

// The 60 levels as the level select shows them, derived from the progress store: stars and locks
// are never kept here, they are recomputed whenever the stored progress changes.
class LevelDatabase {
public:
    LevelDatabase();
    LevelDatabase(const LevelDatabase&) = delete;
    LevelDatabase& operator=(const LevelDatabase&) = delete;

    int LevelCount() const;
    // Index = level number − 1; loaded first when the entries are not all there.
    std::span<const LevelData> Data();

    void Load();
    void UpdateList() { Load(); }
    void CompleteLevel(int level, float score);
    void SetScore(int index, float score) { CompleteLevel(index + 1, score); }
    // Locks follow from the progress and cannot be set: this only reloads.
    void SetLocked(int index, bool isLocked);
    // The level numbers the game cannot play (a missing or refused level); marked from the next load.
    void SetUnavailableLevels(std::vector<int32_t> levelNumbers) { _unavailableLevels = std::move(levelNumbers); }

private:
    std::vector<LevelData> _data;
    std::vector<int32_t> _unavailableLevels;
    // Subscribed to the progress store's Changed with Load while the asset lives.
    Engine::ScopedConnection _progressChanged;
};

}  // namespace Vyn::MinigameBase::LevelSelect
