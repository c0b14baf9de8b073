#pragma once

#include "Render/AudioMixer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Render {

// The game's audio through SDL_mixer, 44.1 kHz stereo. Sounds and music tracks are read from
// `<folder>/<name>.ogg` when first played and kept; a pitched sound is a resampled copy, kept per
// pitch. Music pauses by fading out and remembering where it would be, and resumes from there.
// Built into the audio module on the desktop (wc_module): it uses none of the program's code, and
// says what goes wrong through `warn`.
class SdlAudioDevice final : public AudioMixer {
public:
    // nullptr, with one warning, when SDL has no audio device that opens.
    static std::shared_ptr<SdlAudioDevice> Open(std::filesystem::path folder, Warn warn);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void PlaySound(const std::string& name, float pitch) override;
    void PlayMusic(const std::string& name, float fadeSeconds) override;
    void StopMusic(float fadeSeconds) override;
    void PauseMusic(float fadeSeconds) override;
    void ResumeMusic(float fadeSeconds) override;
    void SetVolume(Engine::AudioGroup group, float volume) override;

    bool PlayingSounds() const override;

private:
    struct Mixer;
    explicit SdlAudioDevice(std::unique_ptr<Mixer> mixer);

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace Render
