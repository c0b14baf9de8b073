/*
 * Declares the controller between the in-game controls and the minigame, which it reaches only
 * through interfaces found on a host object. SetParts comes first, then waking resolves the
 * interfaces, then enabling subscribes.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "MinigameBase/Runtime/IFinishedable.h"
#include "MinigameBase/Runtime/IMinigame.h"
#include "MinigameBase/Runtime/IRestartable.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "MinigameBase/Runtime/UI/GamePopupUI.h"

namespace Vyn::MinigameBase::UI {

// Wires the pause button, the popup, the game controller and the level-select handler together.
class GameUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(GameUI)

    void SetParts(GamePopupUI* popup, Engine::Button* pauseButton, Engine::GameObject* minigameHost);

    // Public so that other components can take the same path as the pause button; PauseWhenAway
    // does.
    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void FinishGame();
    void ToHome();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<GamePopupUI> _popup;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::GameObject> _minigameHost;
    // Awake fills this and the next two from the host; each stays null when the host has no such
    // component.
    Engine::Ref<IMinigame<>> _minigame;
    Engine::Ref<IRestartable> _restartable;
    Engine::Ref<IFinishedable> _finishedable;
    Engine::Ref<LevelSelect::LevelSelectHandlerBase> _levelSelectHandler;
};

}  // namespace Vyn::MinigameBase::UI
