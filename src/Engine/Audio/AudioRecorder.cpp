/*
 * Keeps a log of sound and music calls in place of playing them. The music methods also update the
 * current track and pause flag, and Record copies that track's name into each command, so the
 * order of the two steps matters.
 */
#include "Engine/Audio/AudioRecorder.h"

#include "Engine/Core/Time.h"

namespace Engine {

void AudioRecorder::PlaySound(const std::string& name, float pitch)
{
    sounds_.push_back({name, pitch, Time::realtimeSinceStartup()});
}

void AudioRecorder::PlayMusic(const std::string& name, float fadeSeconds)
{
    // Set before Record, so the command carries the new track's name.
    music_ = name;
    musicPaused_ = false;
    Record(MusicCommand::Kind::Play, fadeSeconds);
}

void AudioRecorder::StopMusic(float fadeSeconds)
{
    // Recorded before the name is cleared; otherwise the stop would be logged with no track.
    Record(MusicCommand::Kind::Stop, fadeSeconds);
    music_.clear();
    musicPaused_ = false;
}

void AudioRecorder::PauseMusic(float fadeSeconds)
{
    musicPaused_ = true;
    Record(MusicCommand::Kind::Pause, fadeSeconds);
}

void AudioRecorder::ResumeMusic(float fadeSeconds)
{
    musicPaused_ = false;
    Record(MusicCommand::Kind::Resume, fadeSeconds);
}

void AudioRecorder::SetVolume(AudioGroup group, float volume) { volumes_[group == AudioGroup::Music ? 1 : 0] = volume; }

std::vector<std::string> AudioRecorder::soundNames() const
{
    // In playing order, with repeated sounds kept.
    std::vector<std::string> names;
    for (const PlayedSound& sound : sounds_)
        names.push_back(sound.name);
    return names;
}

void AudioRecorder::Clear()
{
    sounds_.clear();
    musicCommands_.clear();
}

void AudioRecorder::Record(MusicCommand::Kind kind, float fadeSeconds)
{
    musicCommands_.push_back({kind, music_, fadeSeconds, Time::realtimeSinceStartup()});
}

}  // namespace Engine
