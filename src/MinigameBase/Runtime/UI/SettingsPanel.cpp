/*
 * Shows the audio settings in a fading panel and writes the player's changes straight back to
 * them. Control events, linked while the component is enabled, go to small handlers that update
 * AudioSettings; turning a switch also refreshes the controls. Dragging a slider changes the
 * volume continuously, while saving waits for the end of the edit or for closing. Opening and
 * closing share one fade handle, so the later call wins.
 */
#include "MinigameBase/Runtime/UI/SettingsPanel.h"

#include "MinigameBase/Runtime/AudioSettings.h"
#include "MinigameBase/Runtime/GameSounds.h"
#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::UI {

using Tweening::Easing;
using Tweening::VynTween;

void SettingsPanel::SetPanel(Engine::GameObject* content, Engine::CanvasGroup* group)
{
    _content = content;
    _group = group;
}

void SettingsPanel::SetControls(GroupControls effects, GroupControls music)
{
    // The raw pointers become references, which can be tested for null each time they are used.
    _effects = {effects.toggle, effects.slider};
    _music = {music.toggle, music.slider};
}

void SettingsPanel::SetCloseButtons(const std::vector<Engine::Button*>& buttons)
{
    _closeButtons.assign(buttons.begin(), buttons.end());
}

void SettingsPanel::Awake()
{
    // Only the content is deactivated, not this component's own object as such, so Open can bring
    // it back.
    if (_content)
        _content->SetActive(false);
    if (!_group)
        return;
    _group->SetAlpha(0.0f);
    _group->SetInteractable(false);
    _group->SetBlocksRaycasts(false);
}

void SettingsPanel::OnEnable() { Connect(true); }

void SettingsPanel::OnDisable() { Connect(false); }

// Subscribes to the controls, or unsubscribes.
void SettingsPanel::Connect(bool connect)
{
    // One routine serves both directions, so what is subscribed and what is unsubscribed cannot
    // drift apart. A control added here is covered both ways.
    const auto link = [this, connect](auto& event, auto handler) {
        if (connect)
            event.Subscribe(this, handler);
        else
            event.Unsubscribe(this, handler);
    };
    const auto linkGroup = [&link](const Group& group, auto turned, auto changed, auto set) {
        if (group.toggle)
            link(group.toggle->onValueChanged(), turned);
        if (group.slider) {
            // The first event follows the value as it moves; the second comes once the edit is
            // over and is where saving happens.
            link(group.slider->onValueChanged(), changed);
            link(group.slider->onEndEdit(), set);
        }
    };
    linkGroup(_effects, &SettingsPanel::EffectsTurned, &SettingsPanel::EffectsVolumeChanged, &SettingsPanel::EffectsVolumeSet);
    linkGroup(_music, &SettingsPanel::MusicTurned, &SettingsPanel::MusicVolumeChanged, &SettingsPanel::MusicVolumeSet);
    for (const auto& button : _closeButtons) {
        if (button)
            link(button->onClick(), &SettingsPanel::Close);
    }
    // Links are made on enabling, so the controls and buttons must be set before then.
    if (_tutorialButton)
        link(_tutorialButton->onClick(), &SettingsPanel::ReplayTutorial);
}

void SettingsPanel::Open()
{
    _open = true;
    // Refreshed at each opening, because the settings may have changed since the last one.
    ShowSettings();
    // An empty std::function converts to false, which hides the button.
    if (_tutorialButton)
        _tutorialButton->gameObject()->SetActive(static_cast<bool>(_replayTutorial));
    // Activated before the fade, so that the rising alpha has something to show.
    if (_content)
        _content->SetActive(true);
    if (_group) {
        _group->SetInteractable(true);
        _group->SetBlocksRaycasts(true);
    }
    Fade(1.0f);
}

void SettingsPanel::Close()
{
    // A second press during the fade-out, or a call while closed, neither saves again nor restarts
    // the fade.
    if (!_open)
        return;
    _open = false;
    AudioSettings::Save();
    if (_group) {
        // Input ends with the start of the fade, while the content stays visible until it
        // finishes.
        _group->SetInteractable(false);
        _group->SetBlocksRaycasts(false);
    }
    Fade(0.0f);
}

// The controls as the settings are now; a volume can be set only while its sound is on.
void SettingsPanel::ShowSettings()
{
    const AudioSettings::Values& settings = AudioSettings::Current();
    const auto show = [](const Group& group, bool on, float volume) {
        // Setting the controls without notifying keeps this refresh from calling the handlers,
        // which would write the settings back, save them and refresh again.
        if (group.toggle)
            group.toggle->SetIsOnWithoutNotify(on);
        if (group.slider) {
            group.slider->SetValueWithoutNotify(volume);
            group.slider->SetInteractable(on);
        }
    };
    show(_effects, settings.effectsOn, settings.effectsVolume);
    show(_music, settings.musicOn, settings.musicVolume);
}

void SettingsPanel::Fade(float to)
{
    // Stopping the old fade also matters for its ending: a fade-out left running would deactivate
    // content that has just been reopened.
    _fade.Stop();
    if (!_group)
        return;
    const Engine::Ref<Engine::CanvasGroup> group(_group);
    const Engine::Ref<Engine::GameObject> content(_content);
    const auto setAlpha = [group](float alpha) {
        if (group)
            group->SetAlpha(alpha);
    };
    // Starts from the present alpha, so closing at 0.6 fades from 0.6 to 0 without a jump.
    _fade = VynTween::Value(_group->alpha(), to, FadeSeconds, Easing::EASE_OUT_CUBIC, setAlpha, [setAlpha, content, to] {
        setAlpha(to);
        // The exact comparison holds because the target is the literal 0 or 1 passed by Close or
        // Open, not a computed value.
        if (content && to == 0.0f)
            content->SetActive(false);
    });
}

void SettingsPanel::EffectsTurned(bool on)
{
    AudioSettings::SetEffectsOn(on);
    AudioSettings::Save();
    // Makes the slider usable or unusable to match the switch.
    ShowSettings();
}

// Called repeatedly during a drag, so the volume is applied without saving each step.
void SettingsPanel::EffectsVolumeChanged(float volume) { AudioSettings::SetEffectsVolume(volume); }

// A sound at the volume chosen, so that the player hears it.
void SettingsPanel::EffectsVolumeSet(float /*volume*/)
{
    AudioSettings::Save();
    GameSounds::Play(GameSound::ButtonPress);
}

void SettingsPanel::MusicTurned(bool on)
{
    AudioSettings::SetMusicOn(on);
    AudioSettings::Save();
    ShowSettings();
}

void SettingsPanel::MusicVolumeChanged(float volume) { AudioSettings::SetMusicVolume(volume); }

void SettingsPanel::MusicVolumeSet(float /*volume*/) { AudioSettings::Save(); }

void SettingsPanel::ReplayTutorial()
{
    // Closed first, so the panel is already fading and takes no input when the tutorial begins.
    Close();
    if (_replayTutorial)
        _replayTutorial();
}

}  // namespace Vyn::MinigameBase::UI
