/*
 * Passes clicks on three buttons on as the popup's own events, and fades the popup through its
 * canvas group's alpha. The click links exist only while the component is enabled. Showing and
 * hiding change alpha and input but leave the object active, so those links survive a hidden
 * popup.
 */
#include "MinigameBase/Runtime/UI/GamePopupUI.h"

#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::UI {

using Tweening::Easing;
using Tweening::VynTween;

void GamePopupUI::SetTitles(Engine::TextLabel* titleText, Engine::TextLabel* titleBackdropText)
{
    _titleText = titleText;
    _titleBackdropText = titleBackdropText;
}

void GamePopupUI::SetButtons(Engine::Button* resumeButton, Engine::Button* restartButton, Engine::Button* homeButton)
{
    _resumeButton = resumeButton;
    _restartButton = restartButton;
    _homeButton = homeButton;
}

void GamePopupUI::OnEnable()
{
    // The buttons must be set before the component is enabled, because they are used here without
    // a null test.
    _resumeButton->onClick().Subscribe(this, &GamePopupUI::Resume);
    _restartButton->onClick().Subscribe(this, &GamePopupUI::Restart);
    _homeButton->onClick().Subscribe(this, &GamePopupUI::Home);
}

void GamePopupUI::OnDisable()
{
    if (_resumeButton)
        _resumeButton->onClick().Unsubscribe(this, &GamePopupUI::Resume);
    if (_restartButton)
        _restartButton->onClick().Unsubscribe(this, &GamePopupUI::Restart);
    if (_homeButton)
        _homeButton->onClick().Unsubscribe(this, &GamePopupUI::Home);
}

void GamePopupUI::Show(bool state)
{
    // A fade still running would go on writing alpha against the new one.
    _showAnimation.Stop();
    // Input switches at once rather than at the end of the fade, so a popup on its way out no
    // longer takes clicks.
    _canvasGroup->SetInteractable(state);
    _canvasGroup->SetBlocksRaycasts(state);
    const Engine::Ref<Engine::CanvasGroup> group(_canvasGroup);
    const auto setAlpha = [group](float alpha) {
        if (group)
            group->SetAlpha(alpha);
    };
    const float target = state ? 1.0f : 0.0f;
    // Starting from the present alpha avoids a jump when a fade is reversed: hidden at 0.4, it
    // runs from 0.4 to 0. The last callback sets the exact target.
    _showAnimation = VynTween::Value(_canvasGroup->alpha(), target, ShowSeconds, Easing::EASE_IN_OUT_SINE, setAlpha,
                                     [setAlpha, target] { setAlpha(target); });
}

void GamePopupUI::SetTitle(const char* title)
{
    if (_titleText)
        _titleText->SetText(title);
    if (_titleBackdropText)
        _titleBackdropText->SetText(title);
}

void GamePopupUI::ShowButton(Engine::Button* button, bool shown)
{
    if (button)
        button->gameObject()->SetActive(shown);
}

}  // namespace Vyn::MinigameBase::UI
