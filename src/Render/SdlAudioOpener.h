#pragma once

#include "Render/AudioMixer.h"

namespace Render {

// The audio module's opener: SdlAudioDevice.
class SdlAudioOpener final : public AudioMixer::Opener {
public:
    std::shared_ptr<AudioMixer> Open(std::filesystem::path folder, AudioMixer::Warn warn) override;
};

}  // namespace Render
