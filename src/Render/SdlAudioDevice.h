#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Render {

// The game's audio through SDL_mixer, 44.1 kHz stereo. Sounds and music tracks are read from
// `<folder>/<name>.ogg` when first played and kept; a pitched sound is a resampled copy, kept per
// pitch. Music pauses by fading out and remembering where it would be, and resumes from there.
class SdlAudioDevice final : public Engine::AudioDevice {
public:
    // nullptr, with one warning in the log, when SDL has no audio device that opens.
    static std::shared_ptr<SdlAudioDevice> Open(std::filesystem::path folder);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void PlaySound(const std::string& name, float pitch) override;
    void PlayMusic(const std::string& name, float fadeSeconds) override;
    void StopMusic(float fadeSeconds) override;
    void PauseMusic(float fadeSeconds) override;
    void ResumeMusic(float fadeSeconds) override;
    void SetVolume(Engine::AudioGroup group, float volume) override;

    // Whether a sound is still being heard (the music aside).
    bool PlayingSounds() const;

private:
    struct Mixer;
    explicit SdlAudioDevice(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace Render
