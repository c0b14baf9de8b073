#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Render {

// The game's audio device, on SDL_mixer (SdlAudioDevice). On the desktop it lives in the audio
// module (libwordconnect-audio.so), opened with the device after the first frame (AudioModule), so
// that SDL_mixer and its decoders' libraries cost the start nothing.
class AudioMixer : public Engine::AudioDevice {
public:
    // Where a device says what goes wrong (the engine's log).
    using Warn = std::function<void(const std::string& message)>;

    // What the module offers: devices reading `<folder>/<name>.ogg`.
    class Opener {
    public:
        static constexpr const char* moduleFile = "libwordconnect-audio.so";
        static constexpr const char* entryPoint = "wordconnect_audio_opener";

        virtual ~Opener() = default;
        // nullptr, with one warning, when SDL has no audio device that opens.
        virtual std::shared_ptr<AudioMixer> Open(std::filesystem::path folder, Warn warn) = 0;
    };

    // Whether a sound is still being heard (the music aside).
    virtual bool PlayingSounds() const = 0;
};

}  // namespace Render
