#include "App/AudioScope.h"

#include "Engine/Audio/Audio.h"
#include "Render/SdlAudioDevice.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetsFolder.h"

namespace App {

AudioScope::AudioScope(bool mute)
{
    if (mute)
        Engine::Audio::SetMuted(true);
    else
        Engine::Audio::Install(Render::SdlAudioDevice::Open(Vyn::WordConnect::AssetsFolder::Find() / "Audio"));
}

AudioScope::~AudioScope() { Engine::Audio::Install(nullptr); }

}  // namespace App
