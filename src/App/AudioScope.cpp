#include "App/AudioScope.h"

#include "Engine/Audio/Audio.h"
#include "Platform/FileSystem.h"
#include "Render/SdlAudioDevice.h"

namespace App {

AudioScope::AudioScope(bool mute)
{
    if (mute)
        Engine::Audio::SetMuted(true);
    else
        Engine::Audio::Install(Render::SdlAudioDevice::Open(Platform::FileSystem::AssetsPath() / "Audio"));
}

AudioScope::~AudioScope() { Engine::Audio::Install(nullptr); }

}  // namespace App
