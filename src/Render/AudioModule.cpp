/*
 * Gets the audio module's opener and asks it for a device that reads sounds from the given folder.
 */
#include "Render/AudioModule.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/LoadableModule.h"

namespace Render {

std::shared_ptr<AudioMixer> AudioModule::Open(std::filesystem::path folder)
{
    // Built at the first call and shared by later ones, so each call goes through one module
    // object.
    static Engine::LoadableModule module(AudioMixer::Opener::moduleFile, AudioMixer::Opener::entryPoint);
    AudioMixer::Opener* opener = module.Open<AudioMixer::Opener>();
    if (!opener) {
        Engine::Log::Warning(std::string("audio: no sound, ") + AudioMixer::Opener::moduleFile + " does not load");
        return nullptr;
    }
    return opener->Open(std::move(folder), &Engine::Log::Warning);
}

}  // namespace Render
