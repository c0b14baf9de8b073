/*
 * Plays the set sound when the button or toggle on the same object is used, listening only while
 * enabled.
 */
#include "MinigameBase/Runtime/UI/ButtonSound.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"

namespace Vyn::MinigameBase::UI {

Engine::Button* ButtonSound::AddTo(Engine::Button* button, GameSound sound)
{
    // _sound is read at each play, so setting it after AddComponent, when OnEnable may already
    // have run, is early enough.
    button->gameObject()->AddComponent<ButtonSound>()->SetSound(sound);
    return button;
}

void ButtonSound::OnEnable()
{
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick().Subscribe(this, &ButtonSound::Play);
    if (auto* toggle = GetComponent<Engine::Toggle>())
        toggle->onValueChanged().Subscribe(this, &ButtonSound::Turned);
}

void ButtonSound::OnDisable()
{
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick().Unsubscribe(this, &ButtonSound::Play);
    if (auto* toggle = GetComponent<Engine::Toggle>())
        toggle->onValueChanged().Unsubscribe(this, &ButtonSound::Turned);
}

void ButtonSound::Play() { GameSounds::Play(_sound); }

// The new state is ignored: turning on and turning off sound the same.
void ButtonSound::Turned(bool /*on*/) { Play(); }

}  // namespace Vyn::MinigameBase::UI
