/*
 * Declares a popup that only reports what was pressed and leaves the response to its subscribers.
 * An owner hands in the labels, buttons and canvas group first, then picks a title, chooses which
 * buttons appear and shows or hides the whole. A press travels from the button's click through a
 * private handler to the matching public event.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"

namespace Vyn::MinigameBase::UI {

// The pause and finish popup: a title over its shadow copy and the resume, restart and home buttons.
class GamePopupUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(GamePopupUI)

    static constexpr const char* PausedTitle = "GAME PAUSED";
    static constexpr const char* FinishedTitle = "GAME FINISHED";
    // The length of a fade in either direction, whatever alpha it starts from.
    static constexpr float ShowSeconds = 0.6f;

    // Raising one of these does not hide the popup; the subscriber calls Show(false) when it wants
    // that.
    Engine::Event<> ResumeButtonPressed;
    Engine::Event<> RestartButtonPressed;
    Engine::Event<> HomeButtonPressed;

    void SetTitles(Engine::TextLabel* titleText, Engine::TextLabel* titleBackdropText);
    void SetButtons(Engine::Button* resumeButton, Engine::Button* restartButton, Engine::Button* homeButton);
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }

    // Needs the canvas group to be set, as its input flags and alpha are used directly.
    void Show(bool state);
    void SetTitleToPaused() { SetTitle(PausedTitle); }
    void SetTitleToFinished() { SetTitle(FinishedTitle); }
    // Despite the name, this activates or deactivates the button's whole object, so a disabled
    // button disappears instead of being greyed out. An unset button is ignored.
    void EnableResumeButton(bool isEnabled) { ShowButton(_resumeButton.get(), isEnabled); }
    void EnableRestartButton(bool isEnabled) { ShowButton(_restartButton.get(), isEnabled); }
    void EnableHomeButton(bool isEnabled) { ShowButton(_homeButton.get(), isEnabled); }

    Engine::CanvasGroup* Group() const { return _canvasGroup.get(); }
    Engine::TextLabel* Title() const { return _titleText.get(); }
    Engine::Button* ResumeButton() const { return _resumeButton.get(); }
    Engine::Button* RestartButton() const { return _restartButton.get(); }
    Engine::Button* HomeButton() const { return _homeButton.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTitle(const char* title);
    static void ShowButton(Engine::Button* button, bool shown);
    void Resume() { ResumeButtonPressed.Raise(); }
    void Restart() { RestartButtonPressed.Raise(); }
    void Home() { HomeButtonPressed.Raise(); }

    Engine::Ref<Engine::TextLabel> _titleText;
    Engine::Ref<Engine::TextLabel> _titleBackdropText;
    Engine::Ref<Engine::Button> _resumeButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The latest fade, kept so that the next Show can stop it.
    Engine::RoutineHandle _showAnimation;
};

}  // namespace Vyn::MinigameBase::UI
