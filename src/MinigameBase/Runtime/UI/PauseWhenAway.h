#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "MinigameBase/Runtime/IMinigame.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "MinigameBase/Runtime/UI/GameUI.h"

namespace Vyn::MinigameBase::UI {

// Opens the pause menu when the player leaves the game (the window loses the focus, the app goes
// to the background) in the middle of a level, so that no time passes for it while away.
class PauseWhenAway : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(PauseWhenAway)

    void SetParts(GameUI* gameUI, Engine::GameObject* minigameHost);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void PauseLevelInPlay();

    Engine::Ref<GameUI> _gameUI;
    Engine::Ref<Engine::GameObject> _minigameHost;
    Engine::Ref<IMinigame<>> _minigame;
    Engine::Ref<LevelSelect::LevelSelectHandlerBase> _levelSelectHandler;
};

}  // namespace Vyn::MinigameBase::UI
