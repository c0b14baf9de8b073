#pragma once

#include <chrono>
#include <memory>

namespace Render {
class AudioMixer;
}

namespace App {

// The audio of one run, in the engine while it lives: SDL's audio device, or nothing under --mute or
// when no device opens (the game plays silent).
class AudioScope {
public:
    explicit AudioScope(bool mute);
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;
    ~AudioScope();

    // Waits, at most `longest`, until the sounds started have been heard to their end: a scripted
    // run plays its level in a fraction of a second of real time.
    void LetSoundsEnd(std::chrono::milliseconds longest) const;

private:
    std::shared_ptr<Render::AudioMixer> device_;
};

}  // namespace App
