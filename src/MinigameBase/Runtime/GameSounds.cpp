/*
 * Turns sound and music values into clip names and hands those to the engine's audio. Playing goes
 * through NameOf, while LetterPitch works out a pitch factor of the kind Play accepts. The lists
 * and the name switches are kept separately, so a new value needs an entry in both.
 */
#include "MinigameBase/Runtime/GameSounds.h"

#include "Engine/Audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vyn::MinigameBase {
namespace {

// The size is deduced from the entries, so the compiler does not notice a sound left out here.
constexpr std::array allSounds{
    GameSound::LetterSelected, GameSound::LetterRemoved, GameSound::WordFound,     GameSound::WordAlreadyFound,
    GameSound::WrongWord,      GameSound::HintUsed,      GameSound::Shuffle,       GameSound::ButtonPress,
    GameSound::LevelComplete,  GameSound::Star,          GameSound::PageTurn,
};
constexpr std::array allMusic{GameMusic::LevelSelect, GameMusic::Level};

// Semitones above the base sound.
constexpr std::array letterSteps{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

}  // namespace

std::string_view GameSounds::NameOf(GameSound sound)
{
    switch (sound) {
    case GameSound::LetterSelected: return "letter-select";
    case GameSound::LetterRemoved: return "letter-remove";
    case GameSound::WordFound: return "word-found";
    case GameSound::WordAlreadyFound: return "word-repeat";
    case GameSound::WrongWord: return "word-wrong";
    case GameSound::HintUsed: return "hint";
    case GameSound::Shuffle: return "shuffle";
    case GameSound::ButtonPress: return "button";
    case GameSound::LevelComplete: return "level-complete";
    case GameSound::Star: return "star";
    case GameSound::PageTurn: return "page-turn";
    }
    // A value outside the enum gives an empty name.
    return {};
}

std::string_view GameSounds::NameOf(GameMusic music)
{
    switch (music) {
    case GameMusic::LevelSelect: return "music-level-select";
    case GameMusic::Level: return "music-level";
    }
    return {};
}

// The span points at a constant that lives as long as the program, so callers may keep it.
std::span<const GameSound> GameSounds::AllSounds() { return allSounds; }

std::span<const GameMusic> GameSounds::AllMusic() { return allMusic; }

void GameSounds::Play(GameSound sound, float pitch) { Engine::Audio::PlaySound(NameOf(sound), pitch); }

void GameSounds::PlayMusic(GameMusic music) { Engine::Audio::PlayMusic(NameOf(music), musicFadeSeconds); }

void GameSounds::SetMusicPaused(bool paused)
{
    if (paused)
        Engine::Audio::PauseMusic(musicPauseFadeSeconds);
    else
        Engine::Audio::ResumeMusic(musicPauseFadeSeconds);
}

float GameSounds::LetterPitch(int index)
{
    // Clamped before the cast, since a negative index would turn into a huge one. Anything past
    // the last step stays on the highest note.
    const int step = letterSteps[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(letterSteps.size()) - 1))];
    // Twelve semitones double the pitch: index 0 gives 1, index 3 is 7 semitones and gives about
    // 1.498, index 5 gives 2, and index 10 or more gives 4.
    return std::exp2(static_cast<float>(step) / 12.0f);
}

}  // namespace Vyn::MinigameBase
