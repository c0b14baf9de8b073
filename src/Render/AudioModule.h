#pragma once

#include "Render/AudioMixer.h"

#include <filesystem>
#include <memory>

namespace Render {

// Opens the game's audio device: through the audio module on the desktop, directly in the browser
// build (Web/AudioModule.cpp).
class AudioModule {
public:
    AudioModule() = delete;

    // nullptr, with one warning in the log, when the module does not load or no device opens.
    static std::shared_ptr<AudioMixer> Open(std::filesystem::path folder);
};

}  // namespace Render
