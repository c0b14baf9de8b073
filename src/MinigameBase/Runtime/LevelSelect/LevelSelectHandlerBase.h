#pragma once

#include "Engine/Core/Behaviour.h"

namespace Vyn::MinigameBase::LevelSelect {

// The handle by which the results screen, the in-game menu and the account service reach the
// level-select handler without knowing the game's types.
class LevelSelectHandlerBase : public Engine::Behaviour {
public:
    virtual int CurrentLevel() const = 0;
    virtual bool IsLevelSelectionVisible() const { return false; }
    virtual void HideLevelSelect() = 0;
    virtual void ShowLevelSelect() = 0;
    virtual bool HasNextLevel() const { return false; }
    virtual void NextLevel() {}
    // Whether the level in play, or the one finished last, is the daily puzzle rather than a
    // numbered level.
    virtual bool IsDailyLevel() const { return false; }
};

}  // namespace Vyn::MinigameBase::LevelSelect
