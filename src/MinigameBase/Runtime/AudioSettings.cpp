/*
 * Holds the sound settings in one record in memory and pushes all of it to the engine's audio
 * after each load or change. Load replaces the record from the preference store and just Save
 * writes it back, so an unsaved change is lost at the next Load or reset. Volumes from the store
 * and from the setters both pass through Volume.
 */
#include "MinigameBase/Runtime/AudioSettings.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vyn::MinigameBase {
namespace {

AudioSettings::Values& values()
{
    static AudioSettings::Values current;
    // A static initialiser runs once, so the hook is added on the first call and not again. The
    // comma expression supplies the bool.
    static const bool resetHookAdded = (Engine::Application::AddResetHook([] { current = AudioSettings::Values(); }), true);
    (void)resetHookAdded;
    return current;
}

// Clamp alone would let NaN through. NaN and infinities become 1, as does 1.5, while -0.2 becomes
// 0.
float Volume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

void Apply()
{
    const AudioSettings::Values& v = values();
    // Switching off sends 0 but keeps the volume in the record, so switching on brings it back.
    Engine::Audio::SetVolume(Engine::AudioGroup::Effects, v.effectsOn ? v.effectsVolume : 0.0f);
    Engine::Audio::SetVolume(Engine::AudioGroup::Music, v.musicOn ? v.musicVolume : 0.0f);
}

AudioSettings::Values Stored()
{
    // The record is filled locally, so a failure halfway yields complete defaults and never a
    // mixture.
    try {
        Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Shared();
        if (!prefs.HasKey(AudioSettings::PrefsKey))
            return {};
        auto stored = Platform::Json::FromJson<AudioSettings::Values>(prefs.GetString(AudioSettings::PrefsKey));
        stored.effectsVolume = Volume(stored.effectsVolume);
        stored.musicVolume = Volume(stored.musicVolume);
        return stored;
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("settings: the sound settings cannot be read, the defaults apply (") + error.what() + ")");
        return {};
    }
}

}  // namespace

void AudioSettings::Load()
{
    values() = Stored();
    Apply();
}

const AudioSettings::Values& AudioSettings::Current() { return values(); }

void AudioSettings::SetEffectsOn(bool on)
{
    values().effectsOn = on;
    Apply();
}

void AudioSettings::SetEffectsVolume(float volume)
{
    values().effectsVolume = Volume(volume);
    Apply();
}

void AudioSettings::SetMusicOn(bool on)
{
    values().musicOn = on;
    Apply();
}

void AudioSettings::SetMusicVolume(float volume)
{
    values().musicVolume = Volume(volume);
    Apply();
}

bool AudioSettings::Save()
{
    Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Shared();
    prefs.SetString(PrefsKey, Platform::Json::ToJson(values()));
    return prefs.Save();
}

}  // namespace Vyn::MinigameBase
