#include "MinigameBase/Runtime/UI/PauseWhenAway.h"

namespace Vyn::MinigameBase::UI {

void PauseWhenAway::SetParts(GameUI* gameUI, Engine::GameObject* minigameHost)
{
    _gameUI = gameUI;
    _minigameHost = minigameHost;
}

void PauseWhenAway::Awake()
{
    if (_minigameHost)
        _minigame = _minigameHost->GetComponent<IMinigame<>>();
    _levelSelectHandler = Engine::FindFirstObjectByType<LevelSelect::LevelSelectHandlerBase>();
}

void PauseWhenAway::OnApplicationPause(bool paused)
{
    if (paused)
        PauseLevelInPlay();
}

void PauseWhenAway::OnApplicationFocus(bool focused)
{
    if (!focused)
        PauseLevelInPlay();
}

// Only a level the player is playing: not one already paused, nor one left under the level select.
void PauseWhenAway::PauseLevelInPlay()
{
    if (!_gameUI || !_minigame || !_minigame->IsGameActive() || _minigame->IsPaused())
        return;
    if (_levelSelectHandler && _levelSelectHandler->IsLevelSelectionVisible())
        return;
    _gameUI->PauseGame();
}

}  // namespace Vyn::MinigameBase::UI
