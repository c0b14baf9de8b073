#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

// A device that plays nothing and remembers what it was asked to play, stamped with the real time
// since start-up: tests read the sounds in order and the state of the music.
class AudioRecorder final : public AudioDevice {
public:
    struct PlayedSound {
        std::string name;
        float pitch;
        double time;
    };
    struct MusicCommand {
        enum class Kind { Play, Stop, Pause, Resume };
        Kind kind;
        std::string name;  // the track it applied to
        float fadeSeconds;
        double time;
    };

    void PlaySound(const std::string& name, float pitch) override;
    void PlayMusic(const std::string& name, float fadeSeconds) override;
    void StopMusic(float fadeSeconds) override;
    void PauseMusic(float fadeSeconds) override;
    void ResumeMusic(float fadeSeconds) override;
    void SetVolume(AudioGroup group, float volume) override;

    const std::vector<PlayedSound>& sounds() const { return sounds_; }
    std::vector<std::string> soundNames() const;
    const std::vector<MusicCommand>& musicCommands() const { return musicCommands_; }
    // The track the device plays, paused or not ("" none).
    const std::string& music() const { return music_; }
    bool musicPaused() const { return musicPaused_; }
    float volume(AudioGroup group) const { return volumes_[group == AudioGroup::Music ? 1 : 0]; }
    // Forgets what was played; what plays now goes on.
    void Clear();

private:
    void Record(MusicCommand::Kind kind, float fadeSeconds);

    std::vector<PlayedSound> sounds_;
    std::vector<MusicCommand> musicCommands_;
    std::string music_;
    bool musicPaused_ = false;
    std::array<float, 2> volumes_{1.0f, 1.0f};
};

}  // namespace Engine
