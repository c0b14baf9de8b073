#include "Engine/Audio/Audio.h"

#include "Engine/Core/Application.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

struct AudioState {
    std::shared_ptr<AudioDevice> device;
    std::array<float, 2> volumes{1.0f, 1.0f};
    bool muted = false;
    std::string wantedMusic;
    bool musicPaused = false;
    // What the device was told: the track it plays ("" none) and whether it is paused.
    std::string deviceMusic;
    bool deviceMusicPaused = false;
};

AudioState& state()
{
    static AudioState s;
    static const bool resetHookAdded = (Application::AddResetHook([] {
                                            Audio::Install(nullptr);
                                            s = AudioState();
                                        }),
                                        true);
    (void)resetHookAdded;
    return s;
}

// The hook is in place before the first Reset, whoever touches Audio first.
[[maybe_unused]] const bool registeredAtStart = (state(), true);

float& VolumeOf(AudioState& s, AudioGroup group) { return s.volumes[group == AudioGroup::Music ? 1 : 0]; }

bool Heard(AudioState& s, AudioGroup group) { return !s.muted && VolumeOf(s, group) > 0.0f; }

void SendVolumes(AudioState& s)
{
    for (const AudioGroup group : {AudioGroup::Effects, AudioGroup::Music})
        s.device->SetVolume(group, s.muted ? 0.0f : VolumeOf(s, group));
}

// Brings the device's music to what is wanted and can be heard: a new track starts (unless the
// music is paused, when it waits for the resume), a silenced one stops, a pause follows the wish.
void SyncMusic(AudioState& s, float fadeSeconds)
{
    if (!s.device)
        return;
    const std::string audible = Heard(s, AudioGroup::Music) ? s.wantedMusic : std::string();
    if (audible != s.deviceMusic) {
        if (!audible.empty() && !s.musicPaused) {
            s.device->PlayMusic(audible, fadeSeconds);
            s.deviceMusic = audible;
        } else if (!s.deviceMusic.empty()) {
            s.device->StopMusic(fadeSeconds);
            s.deviceMusic.clear();
        }
        s.deviceMusicPaused = false;
        return;
    }
    if (!s.deviceMusic.empty() && s.deviceMusicPaused != s.musicPaused) {
        if (s.musicPaused)
            s.device->PauseMusic(fadeSeconds);
        else
            s.device->ResumeMusic(fadeSeconds);
        s.deviceMusicPaused = s.musicPaused;
    }
}

float Clamped(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void Audio::Install(std::shared_ptr<AudioDevice> device)
{
    AudioState& s = state();
    if (s.device && !s.deviceMusic.empty())
        s.device->StopMusic(0.0f);
    s.device = std::move(device);
    s.deviceMusic.clear();
    s.deviceMusicPaused = false;
    if (!s.device)
        return;
    SendVolumes(s);
    SyncMusic(s, 0.0f);
}

void Audio::PlaySound(std::string_view name, float pitch)
{
    AudioState& s = state();
    if (s.device && Heard(s, AudioGroup::Effects))
        s.device->PlaySound(std::string(name), pitch);
}

void Audio::PlayMusic(std::string_view name, float fadeSeconds)
{
    AudioState& s = state();
    s.wantedMusic = name;
    SyncMusic(s, fadeSeconds);
}

void Audio::StopMusic(float fadeSeconds)
{
    AudioState& s = state();
    s.wantedMusic.clear();
    SyncMusic(s, fadeSeconds);
}

void Audio::PauseMusic(float fadeSeconds)
{
    AudioState& s = state();
    s.musicPaused = true;
    SyncMusic(s, fadeSeconds);
}

void Audio::ResumeMusic(float fadeSeconds)
{
    AudioState& s = state();
    s.musicPaused = false;
    SyncMusic(s, fadeSeconds);
}

const std::string& Audio::music() { return state().wantedMusic; }

bool Audio::musicPaused() { return state().musicPaused; }

void Audio::SetVolume(AudioGroup group, float volume)
{
    AudioState& s = state();
    VolumeOf(s, group) = Clamped(volume);
    if (!s.device)
        return;
    SendVolumes(s);
    SyncMusic(s, 0.0f);
}

float Audio::volume(AudioGroup group) { return VolumeOf(state(), group); }

void Audio::SetMuted(bool muted)
{
    AudioState& s = state();
    s.muted = muted;
    if (!s.device)
        return;
    SendVolumes(s);
    SyncMusic(s, 0.0f);
}

bool Audio::muted() { return state().muted; }

}  // namespace Engine
