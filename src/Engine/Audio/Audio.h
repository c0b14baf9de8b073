#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// What the game plays: sound effects by name at a pitch, one looping music track at a time, a
// volume per group and a mute over everything. Without a device all is silent. A silent group
// plays nothing at all: its sounds are dropped and the music stops, and it starts again when the
// group is heard again (or a device is installed). Engine state: Application::Reset clears it.
class Audio {
public:
    // nullptr: silent from now on.
    static void Install(std::shared_ptr<AudioDevice> device);

    static void PlaySound(std::string_view name, float pitch = 1.0f);

    // Starts `name` looping; the track already wanted goes on untouched. While the music is paused
    // the new track waits for ResumeMusic.
    static void PlayMusic(std::string_view name, float fadeSeconds = 0.0f);
    static void StopMusic(float fadeSeconds = 0.0f);
    // Fades the music out keeping its place (pause, focus lost, background); Resume goes on from there.
    static void PauseMusic(float fadeSeconds = 0.0f);
    static void ResumeMusic(float fadeSeconds = 0.0f);
    // The wanted track ("" none), whether or not it can be heard.
    static const std::string& music();
    static bool musicPaused();

    // 0 (the group is off) to 1; clamped.
    static void SetVolume(AudioGroup group, float volume);
    static float volume(AudioGroup group);
    // Everything off, whatever the volumes say (`wordconnect --mute`).
    static void SetMuted(bool muted);
    static bool muted();
};

}  // namespace Engine
