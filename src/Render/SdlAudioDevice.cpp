#include "Render/SdlAudioDevice.h"

#include "Render/PcmResampler.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef WORDCONNECT_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace Render {
namespace {

constexpr int frequency = 44100;
constexpr int channels = 2;
constexpr int bufferFrames = 1024;
constexpr int mixingChannels = 16;
constexpr float lowestPitch = 0.25f;
constexpr float highestPitch = 4.0f;

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

// A resampled copy of a sound: the chunk plays from `samples` (and goes first).
struct PitchedSound {
    std::vector<std::int16_t> samples;
    ChunkPtr chunk;
};

int Milliseconds(float seconds) { return seconds > 0.0f ? static_cast<int>(std::lround(seconds * 1000.0f)) : 0; }

// Pitches a cent apart sound the same: they share one copy.
int Cents(float pitch) { return static_cast<int>(std::lround(1200.0 * std::log2(pitch))); }

std::string Reason() { return Mix_GetError(); }

// `name` from `cache`, read by `load` the first time; a file that does not read is said once.
template <class Owned, class Load>
auto LoadOnce(std::map<std::string, Owned>& cache, const std::string& name, const std::filesystem::path& file,
              const char* kind, Load load, const AudioMixer::Warn& warn)
{
    auto found = cache.find(name);
    if (found == cache.end()) {
        Owned loaded(load(file.c_str()));
        if (!loaded)
            warn(std::string("audio: cannot read ") + kind + " " + file.string() + " (" + Reason() + ")");
        found = cache.emplace(name, std::move(loaded)).first;
    }
    return found->second.get();
}

#ifdef WORDCONNECT_HAS_ALSA
void IgnoreAlsaDiagnostic(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card the ALSA library prints lines of its own; the reason is logged once instead.
void QuietSoundLibrary()
{
#ifdef WORDCONNECT_HAS_ALSA
    snd_lib_error_set_handler(IgnoreAlsaDiagnostic);
#endif
}

}  // namespace

struct SdlAudioDevice::Mixer {
    std::filesystem::path folder;
    Warn warn;
    std::map<std::string, ChunkPtr> sounds;  // null: could not be read (said once)
    std::map<std::pair<std::string, int>, PitchedSound> pitched;
    std::map<std::string, MusicPtr> tracks;
    Mix_Music* playing = nullptr;
    double resumeAt = 0.0;  // seconds into `playing` where a fade-out pause left it

    std::filesystem::path FileOf(const std::string& name) const { return folder / (name + ".ogg"); }

    Mix_Chunk* Sound(const std::string& name)
    {
        return LoadOnce(sounds, name, FileOf(name), "sound", [](const char* file) { return Mix_LoadWAV(file); }, warn);
    }

    Mix_Chunk* PitchedCopy(const std::string& name, Mix_Chunk& sound, float pitch)
    {
        const std::pair<std::string, int> key{name, Cents(pitch)};
        auto found = pitched.find(key);
        if (found == pitched.end()) {
            const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(sound.abuf),
                                                        sound.alen / sizeof(std::int16_t));
            PitchedSound copy{PcmResampler::Resample(samples, channels, pitch), nullptr};
            copy.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                               static_cast<Uint32>(copy.samples.size() * sizeof(std::int16_t))));
            found = pitched.emplace(key, std::move(copy)).first;
        }
        return found->second.chunk.get();
    }

    Mix_Music* Track(const std::string& name) { return LoadOnce(tracks, name, FileOf(name), "music", Mix_LoadMUS, warn); }

    // Where the music is now, wrapped into the track's length after `ahead` more seconds.
    double PositionAfter(double ahead) const
    {
        const double now = std::max(0.0, Mix_GetMusicPosition(playing));
        const double length = Mix_MusicDuration(playing);
        return length > 0.0 ? std::fmod(now + ahead, length) : now + ahead;
    }
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::filesystem::path folder, Warn warn)
{
    const auto silent = [&warn](const std::string& reason) {
        warn("audio: no sound, the audio device does not open (" + reason + ")");
        return nullptr;
    };
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return silent(SDL_GetError());
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        const std::string reason = Reason();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(reason);
    }
    // No format changes allowed: SDL converts, so every chunk is 16-bit stereo for the resampler.
    if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, channels, bufferFrames, nullptr, 0) != 0) {
        const std::string reason = Reason();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(reason);
    }
    Mix_AllocateChannels(mixingChannels);
    auto mixer = std::make_unique<Mixer>();
    mixer->folder = std::move(folder);
    mixer->warn = std::move(warn);
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(mixer)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlAudioDevice::~SdlAudioDevice()
{
    // Halted first: freeing music that is fading out would wait for the fade.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    mixer_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::PlaySound(const std::string& name, float pitch)
{
    Mix_Chunk* sound = mixer_->Sound(name);
    if (!sound)
        return;
    const float rate = std::isfinite(pitch) ? std::clamp(pitch, lowestPitch, highestPitch) : 1.0f;
    if (Cents(rate) != 0)
        sound = mixer_->PitchedCopy(name, *sound, rate);
    Mix_PlayChannel(-1, sound, 0);  // every channel busy: this one is not heard
}

void SdlAudioDevice::PlayMusic(const std::string& name, float fadeSeconds)
{
    // Halted first: starting over music that is fading out would wait for the fade.
    Mix_HaltMusic();
    mixer_->playing = mixer_->Track(name);
    if (mixer_->playing)
        Mix_FadeInMusic(mixer_->playing, -1, Milliseconds(fadeSeconds));
}

void SdlAudioDevice::StopMusic(float fadeSeconds)
{
    if (fadeSeconds > 0.0f)
        Mix_FadeOutMusic(Milliseconds(fadeSeconds));
    else
        Mix_HaltMusic();
    mixer_->playing = nullptr;
}

void SdlAudioDevice::PauseMusic(float fadeSeconds)
{
    if (!mixer_->playing)
        return;
    // The track plays on while it fades: resume where the fade ends.
    mixer_->resumeAt = mixer_->PositionAfter(fadeSeconds);
    if (fadeSeconds > 0.0f)
        Mix_FadeOutMusic(Milliseconds(fadeSeconds));
    else
        Mix_HaltMusic();
}

void SdlAudioDevice::ResumeMusic(float fadeSeconds)
{
    if (!mixer_->playing)
        return;
    double from = mixer_->resumeAt;
    if (Mix_PlayingMusic()) {  // resumed before the fade-out ended
        from = mixer_->PositionAfter(0.0);
        Mix_HaltMusic();
    }
    Mix_FadeInMusicPos(mixer_->playing, -1, Milliseconds(fadeSeconds), from);
}

bool SdlAudioDevice::PlayingSounds() const { return Mix_Playing(-1) > 0; }

void SdlAudioDevice::SetVolume(Engine::AudioGroup group, float volume)
{
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (group == Engine::AudioGroup::Music)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(-1, level);
}

}  // namespace Render
