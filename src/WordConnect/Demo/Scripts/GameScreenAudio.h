#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "MinigameBase/Runtime/GameSounds.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordSubmission.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <optional>
#include <vector>

namespace Vyn::WordConnect::Demo {

// The sounds and music of the game screen and its level select. Sounds: each letter of a drag a
// step higher than the last, a letter taken back, what became of each spelled word, a hint, a
// shuffle, and a finished level with its stars as the results appear. Music: the level select's
// while it is shown, the level's while a level is on screen; paused, fading, while the level is
// paused (the in-game menu, an advertisement) and while the app is away (focus lost, in the
// background), each for as long as it holds.
class GameScreenAudio : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(GameScreenAudio)

    static constexpr float StarSeconds = 0.3f;  // between the stars of the results

    void SetWheel(LetterInputUI* wheel) { _wheel = wheel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    // What the last state showed, to tell what changed.
    struct Seen {
        std::vector<LetterInput> input;
        size_t shownByHints = 0;  // letters and clues hints have shown
    };

    void LevelStarted();
    void StateChanged(const WordConnectState& state);
    void WordSubmitted(const WordSubmission& submission);
    void LevelFinished(WordConnectResult result);
    void Shuffled();
    // The music the screen wants now (none before anything is shown) and whether it is paused.
    std::optional<MinigameBase::GameMusic> WantedMusic() const;
    bool MusicPaused() const;
    void FollowMusic();
    Engine::Routine Celebrate(int stars);
    static Seen SeenIn(const WordConnectState& state);

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<LetterInputUI> _wheel;
    Engine::Ref<MinigameBase::LevelSelect::LevelSelectHandlerBase> _levelSelect;
    Seen _seen;
    bool _unfocused = false;
    bool _inBackground = false;
    std::optional<MinigameBase::GameMusic> _playing;
    bool _paused = false;
    Engine::RoutineHandle _celebration;
};

}  // namespace Vyn::WordConnect::Demo
