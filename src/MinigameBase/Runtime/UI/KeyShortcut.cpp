/*
 * Checks each frame whether one of the set keys went down and, if the button could be pressed now,
 * raises its click event. Subscribers therefore run the same handlers as for a click.
 */
#include "MinigameBase/Runtime/UI/KeyShortcut.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

#include <algorithm>

namespace Vyn::MinigameBase::UI {

void KeyShortcut::SetParts(Engine::Button* button, std::vector<Engine::KeyCode> keys)
{
    _button = button;
    _keys = std::move(keys);
}

bool KeyShortcut::CanPress() const
{
    const Engine::EventSystem* events = Engine::EventSystem::current();
    // The button is tested first because the later conditions dereference it; the event system is
    // likewise tested before it is asked about cover.
    return _button && _button->gameObject()->activeInHierarchy() && _button->IsInteractable() &&
           Engine::CanvasGroup::EffectiveAlpha(*_button->gameObject()) >= 1.0f && events &&
           events->IsUncovered(*static_cast<Engine::RectTransform*>(_button->transform()));
}

void KeyShortcut::Update()
{
    // Several of the keys going down in one frame still give a single press.
    const bool pressed = std::any_of(_keys.begin(), _keys.end(), [](Engine::KeyCode key) { return Engine::Input::GetKeyDown(key); });
    if (pressed && CanPress())
        _button->onClick().Raise();
}

}  // namespace Vyn::MinigameBase::UI
