#pragma once

namespace App {

// The audio of one run, in the engine while it lives: SDL's audio device, or nothing under --mute or
// when no device opens (the game plays silent).
class AudioScope {
public:
    explicit AudioScope(bool mute);
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;
    ~AudioScope();
};

}  // namespace App
