#include "Engine/Audio/Audio.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"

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
    // A track that replaces another waits until the other has faded out: the real time it is
    // silent, and the fade the waiting track comes in with.
    double quietAt = 0.0;
    float waitingFade = 0.0f;
};

void SyncMusic(AudioState& s, float fadeSeconds);

AudioState& state()
{
    static AudioState s;
    static const bool hooksAdded = (Application::AddResetHook([] {
                                        Audio::Install(nullptr);
                                        s = AudioState();
                                    }),
                                    // A track waiting for the fade-out before it starts when that ends.
                                    Application::AddFrameHook(FramePhase::EarlyUpdate, [] {
                                        if (s.quietAt <= 0.0)
                                            return;
                                        if (Time::realtimeSinceStartup() < s.quietAt) {
                                            Redraw::RequestAt(s.quietAt);
                                            return;
                                        }
                                        s.quietAt = 0.0;
                                        SyncMusic(s, s.waitingFade);
                                    }),
                                    true);
    (void)hooksAdded;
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

// Starts the track on the device, unless the music fading out before it is still heard.
void StartOnDevice(AudioState& s, const std::string& track, float fadeSeconds)
{
    if (Time::realtimeSinceStartup() < s.quietAt) {
        s.waitingFade = fadeSeconds;
        Redraw::RequestAt(s.quietAt);  // a frame then, to start it
        return;
    }
    s.quietAt = 0.0;
    s.device->PlayMusic(track, fadeSeconds);
    s.deviceMusic = track;
}

// Brings the device's music to what is wanted and can be heard: a new track starts (unless the
// music is paused, when it waits for the resume), a silenced one stops, a pause follows the wish.
// A track that replaces one still heard fades that one out first and comes in when it is silent.
void SyncMusic(AudioState& s, float fadeSeconds)
{
    if (!s.device)
        return;
    const std::string audible = Heard(s, AudioGroup::Music) ? s.wantedMusic : std::string();
    if (audible != s.deviceMusic) {
        if (!s.deviceMusic.empty()) {
            const float fadeOut = s.deviceMusicPaused ? 0.0f : fadeSeconds;  // a paused track is silent already
            s.device->StopMusic(fadeOut);
            s.deviceMusic.clear();
            if (fadeOut > 0.0f)
                s.quietAt = Time::realtimeSinceStartup() + fadeOut;
        }
        s.deviceMusicPaused = false;
        if (!audible.empty() && !s.musicPaused)
            StartOnDevice(s, audible, fadeSeconds);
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
    s.quietAt = 0.0;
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
