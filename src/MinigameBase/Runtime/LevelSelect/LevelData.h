#pragma once

#include <cstdint>

namespace Vyn::MinigameBase::LevelSelect {

// One level as the level select shows it.
struct LevelData {
    int32_t levelNumber = 0;  // 1 to 60
    float score = 0.0f;       // best score, 0 to 1
    bool locked = false;
    bool unavailable = false;  // the game has no playable level of this number
    bool resumable = false;    // left unfinished: opening it takes it up where it was left

    bool operator==(const LevelData&) const = default;
};

}  // namespace Vyn::MinigameBase::LevelSelect
