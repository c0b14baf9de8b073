#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

#include <functional>
#include <vector>

namespace Vyn::MinigameBase::UI {

// The settings: sound effects and music each switched on or off with a volume, both applied at
// once and kept for the device; a replay of the tutorial when the game has one; and whatever else
// the scene puts on the card (the privacy options, the version). Opened from the level select and
// the in-game menu; it fades in over them and out again.
class SettingsPanel : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(SettingsPanel)

    static constexpr float FadeSeconds = 0.3f;

    // One sound group's row: its switch and its volume.
    struct GroupControls {
        Engine::Toggle* toggle = nullptr;
        Engine::Slider* slider = nullptr;
    };

    // `content`: shown while open; `group`: its opacity and input.
    void SetPanel(Engine::GameObject* content, Engine::CanvasGroup* group);
    void SetControls(GroupControls effects, GroupControls music);
    // Each closes the panel (the close button, the backdrop).
    void SetCloseButtons(const std::vector<Engine::Button*>& buttons);
    void SetTutorialButton(Engine::Button* button) { _tutorialButton = button; }
    // What replaying the tutorial does; until a game sets it the tutorial's button stays hidden.
    void SetTutorialReplay(std::function<void()> replay) { _replayTutorial = std::move(replay); }

    void Open();
    void Close();
    bool IsOpen() const { return _open; }

    Engine::GameObject* Content() const { return _content.get(); }
    Engine::Button* TutorialButton() const { return _tutorialButton.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Group {
        Engine::Ref<Engine::Toggle> toggle;
        Engine::Ref<Engine::Slider> slider;
    };

    void Connect(bool connect);
    void ShowSettings();
    void Fade(float to);
    void EffectsTurned(bool on);
    void EffectsVolumeChanged(float volume);
    void EffectsVolumeSet(float volume);
    void MusicTurned(bool on);
    void MusicVolumeChanged(float volume);
    void MusicVolumeSet(float volume);
    void ReplayTutorial();

    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::CanvasGroup> _group;
    Group _effects;
    Group _music;
    std::vector<Engine::Ref<Engine::Button>> _closeButtons;
    Engine::Ref<Engine::Button> _tutorialButton;
    std::function<void()> _replayTutorial;
    bool _open = false;
    Engine::RoutineHandle _fade;
};

}  // namespace Vyn::MinigameBase::UI
