/*
 * Passes each open request straight to SdlAudioDevice, and exports one opener that lives for the
 * whole process under an unmangled C name, findable by symbol.
 */
#include "Render/SdlAudioOpener.h"

#include "Render/SdlAudioDevice.h"

namespace Render {

std::shared_ptr<AudioMixer> SdlAudioOpener::Open(std::filesystem::path folder, AudioMixer::Warn warn)
{
    return SdlAudioDevice::Open(std::move(folder), std::move(warn));
}

}  // namespace Render

// The audio module's entry point (Engine::LoadableModule).
extern "C" __attribute__((visibility("default"))) Render::AudioMixer::Opener* wordconnect_audio_opener()
{
    static Render::SdlAudioOpener opener;
    return &opener;
}
