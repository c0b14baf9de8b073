#pragma once

#include <span>
#include <string_view>

namespace Vyn::MinigameBase {

enum class GameSound {
    LetterSelected,    // played at LetterPitch(n) for the n-th letter of a drag
    LetterRemoved,     // dragged back off the last letter
    WordFound,
    WordAlreadyFound,
    WrongWord,
    HintUsed,
    Shuffle,
    ButtonPress,
    LevelComplete,
    Star,              // one per star of the results, after LevelComplete
    PageTurn,
};

enum class GameMusic { LevelSelect, Level };

// The game's sounds and music: each is the file assets/Audio/<name>.ogg, read when first played.
class GameSounds {
public:
    static constexpr float musicFadeSeconds = 1.0f;
    static constexpr float musicPauseFadeSeconds = 0.5f;

    static std::string_view NameOf(GameSound sound);
    static std::string_view NameOf(GameMusic music);
    static std::span<const GameSound> AllSounds();
    static std::span<const GameMusic> AllMusic();

    static void Play(GameSound sound, float pitch = 1.0f);
    // Fades the track in (over whatever played before); the track already playing goes on.
    static void PlayMusic(GameMusic music);
    // Fades the music out keeping its place, or back in from there.
    static void SetMusicPaused(bool paused);
    // The pitch of the letter at `index` (0: the first) of a drag: up a major pentatonic scale, so
    // any run of letters sounds like a tune; past two octaves it stays at the top.
    static float LetterPitch(int index);
};

}  // namespace Vyn::MinigameBase
