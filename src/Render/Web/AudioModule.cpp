#include "Render/AudioModule.h"

#include "Engine/Core/Log.h"
#include "Render/SdlAudioDevice.h"

namespace Render {

// The page links SDL_mixer with the game: nothing to load.
std::shared_ptr<AudioMixer> AudioModule::Open(std::filesystem::path folder)
{
    return SdlAudioDevice::Open(std::move(folder), &Engine::Log::Warning);
}

}  // namespace Render
