/*
 * Opens an audio device unless muted, keeps it installed in the engine for the object's lifetime,
 * and offers a bounded wait for playing sounds.
 */
#include "App/AudioScope.h"

#include "Engine/Audio/Audio.h"
#include "Platform/FileSystem.h"
#include "Render/AudioModule.h"

#include <thread>

namespace App {

AudioScope::AudioScope(bool mute)
{
    if (mute)
        Engine::Audio::SetMuted(true);
    else
        device_ = Render::AudioModule::Open(Platform::FileSystem::AssetsPath() / "Audio");
    Engine::Audio::Install(device_);
}

AudioScope::~AudioScope() { Engine::Audio::Install(nullptr); }

void AudioScope::LetSoundsEnd(std::chrono::milliseconds longest) const
{
    const auto until = std::chrono::steady_clock::now() + longest;
    // Without a device the wait ends at once; otherwise it polls every 10 ms.
    while (device_ && device_->PlayingSounds() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace App
