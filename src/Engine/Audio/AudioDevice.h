#pragma once

#include <string>

namespace Engine {

// Sounds and music have a volume each.
enum class AudioGroup { Effects, Music };

// Where Audio's sounds go: the SDL mixer in the game, a recorder in tests. Sounds and music
// tracks are named by their file stem in the device's audio folder.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // `pitch` is a playback rate: 2 is an octave up and twice as fast.
    virtual void PlaySound(const std::string& name, float pitch) = 0;
    // Replaces whatever music plays; loops until stopped.
    virtual void PlayMusic(const std::string& name, float fadeSeconds) = 0;
    virtual void StopMusic(float fadeSeconds) = 0;
    // Fades the music out keeping its place; ResumeMusic fades it back in from there.
    virtual void PauseMusic(float fadeSeconds) = 0;
    virtual void ResumeMusic(float fadeSeconds) = 0;
    // 0 to 1.
    virtual void SetVolume(AudioGroup group, float volume) = 0;
};

}  // namespace Engine
