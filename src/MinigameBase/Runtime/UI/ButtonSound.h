#pragma once

#include "Engine/Core/Behaviour.h"
#include "MinigameBase/Runtime/GameSounds.h"

namespace Engine {
class Button;
}

namespace Vyn::MinigameBase::UI {

// The sound of the control on its object: a button's click or a toggle's turn. The press sound
// unless told another (a page arrow turns a page).
class ButtonSound : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ButtonSound)

    // Gives the button's object a ButtonSound playing `sound`; returns the button.
    static Engine::Button* AddTo(Engine::Button* button, GameSound sound = GameSound::ButtonPress);

    void SetSound(GameSound sound) { _sound = sound; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();
    void Turned(bool on);

    GameSound _sound = GameSound::ButtonPress;
};

}  // namespace Vyn::MinigameBase::UI
