/*
 * Translates presses and the end of a game into calls on the minigame and the popup. The
 * minigame's interfaces are looked up once on waking, then linked on enabling and unlinked on
 * disabling. Pausing and finishing share one popup, so each sets the title and the resume button's
 * visibility anew.
 */
#include "MinigameBase/Runtime/UI/GameUI.h"

namespace Vyn::MinigameBase::UI {

void GameUI::SetParts(GamePopupUI* popup, Engine::Button* pauseButton, Engine::GameObject* minigameHost)
{
    _popup = popup;
    _pauseButton = pauseButton;
    _minigameHost = minigameHost;
}

void GameUI::Awake()
{
    // SetParts has to run before this, since the host is searched only here.
    if (_minigameHost) {
        _minigame = _minigameHost->GetComponent<IMinigame<>>();
        _restartable = _minigameHost->GetComponent<IRestartable>();
        _finishedable = _minigameHost->GetComponent<IFinishedable>();
    }
    _levelSelectHandler = Engine::FindFirstObjectByType<LevelSelect::LevelSelectHandlerBase>();
}

void GameUI::OnEnable()
{
    _pauseButton->onClick().Subscribe(this, &GameUI::PauseGame);
    // A minigame that cannot report its end is allowed; the finished popup then never opens by
    // this route.
    if (_finishedable)
        _finishedable->SubscribeFinished(Engine::Delegate<>(this, &GameUI::FinishGame));
    _popup->ResumeButtonPressed.Subscribe(this, &GameUI::ResumeGame);
    _popup->RestartButtonPressed.Subscribe(this, &GameUI::RestartGame);
    _popup->HomeButtonPressed.Subscribe(this, &GameUI::ToHome);
}

void GameUI::OnDisable()
{
    if (_pauseButton)
        _pauseButton->onClick().Unsubscribe(this, &GameUI::PauseGame);
    // A freshly built delegate with the same object and method stands for the one subscribed in
    // OnEnable.
    if (_finishedable)
        _finishedable->UnsubscribeFinished(Engine::Delegate<>(this, &GameUI::FinishGame));
    if (!_popup)
        return;
    _popup->ResumeButtonPressed.Unsubscribe(this, &GameUI::ResumeGame);
    _popup->RestartButtonPressed.Unsubscribe(this, &GameUI::RestartGame);
    _popup->HomeButtonPressed.Unsubscribe(this, &GameUI::ToHome);
}

void GameUI::PauseGame()
{
    _minigame->Pause();
    _popup->Show(true);
    _popup->SetTitleToPaused();
    // A finished game leaves this button hidden, so it must be brought back here.
    _popup->EnableResumeButton(true);
}

void GameUI::ResumeGame()
{
    _minigame->Continue();
    _popup->Show(false);
}

void GameUI::RestartGame()
{
    // Restart can be pressed on the pause popup, so the pause is lifted before the level starts
    // over.
    _minigame->Continue();
    _restartable->Restart();
    _popup->Show(false);
}

void GameUI::FinishGame()
{
    _popup->Show(true);
    _popup->SetTitleToFinished();
    // There is no running game to go back to.
    _popup->EnableResumeButton(false);
}

void GameUI::ToHome()
{
    _popup->Show(false);
    if (_levelSelectHandler)
        _levelSelectHandler->ShowLevelSelect();
}

}  // namespace Vyn::MinigameBase::UI
