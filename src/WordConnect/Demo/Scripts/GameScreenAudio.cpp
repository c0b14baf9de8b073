#include "WordConnect/Demo/Scripts/GameScreenAudio.h"

#include "Engine/Core/GameObject.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"

#include <algorithm>
#include <set>

namespace Vyn::WordConnect::Demo {

using MinigameBase::GameMusic;
using MinigameBase::GameSound;
using MinigameBase::GameSounds;

void GameScreenAudio::Awake() { _levelSelect = Engine::FindFirstObjectByType<MinigameBase::LevelSelect::LevelSelectHandlerBase>(); }

void GameScreenAudio::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (_controller) {
        _controller->Started.Subscribe(this, &GameScreenAudio::LevelStarted);
        _controller->StateUpdated.Subscribe(this, &GameScreenAudio::StateChanged);
        _controller->WordSubmitted.Subscribe(this, &GameScreenAudio::WordSubmitted);
        _controller->Finish.Subscribe(this, &GameScreenAudio::LevelFinished);
    }
    if (_wheel)
        _wheel->Shuffled.Subscribe(this, &GameScreenAudio::Shuffled);
}

void GameScreenAudio::OnDisable()
{
    if (_controller) {
        _controller->Started.Unsubscribe(this, &GameScreenAudio::LevelStarted);
        _controller->StateUpdated.Unsubscribe(this, &GameScreenAudio::StateChanged);
        _controller->WordSubmitted.Unsubscribe(this, &GameScreenAudio::WordSubmitted);
        _controller->Finish.Unsubscribe(this, &GameScreenAudio::LevelFinished);
    }
    if (_wheel)
        _wheel->Shuffled.Unsubscribe(this, &GameScreenAudio::Shuffled);
}

void GameScreenAudio::LateUpdate() { FollowMusic(); }

void GameScreenAudio::OnApplicationPause(bool paused)
{
    _inBackground = paused;
    FollowMusic();
}

void GameScreenAudio::OnApplicationFocus(bool focused)
{
    _unfocused = !focused;
    FollowMusic();
}

std::optional<GameMusic> GameScreenAudio::WantedMusic() const
{
    if (_levelSelect && _levelSelect->IsLevelSelectionVisible())
        return GameMusic::LevelSelect;
    if (_controller && _controller->Configuration())
        return GameMusic::Level;
    return std::nullopt;  // the level select has not appeared yet
}

bool GameScreenAudio::MusicPaused() const
{
    const bool levelShown = !(_levelSelect && _levelSelect->IsLevelSelectionVisible());
    const bool levelPaused = levelShown && _controller && _controller->IsGameActive() && _controller->IsPaused();
    return _unfocused || _inBackground || levelPaused;
}

void GameScreenAudio::FollowMusic()
{
    const std::optional<GameMusic> wanted = WantedMusic();
    if (wanted && wanted != _playing) {
        GameSounds::PlayMusic(*wanted);
        _playing = wanted;
    }
    const bool paused = MusicPaused();
    if (paused != _paused) {
        GameSounds::SetMusicPaused(paused);
        _paused = paused;
    }
}

// Hints are told by what they show, not by the balances: a hint bought with coins is added to its
// balance and spent again before the state is told.
GameScreenAudio::Seen GameScreenAudio::SeenIn(const WordConnectState& state)
{
    std::set<const HintOption*> hints;  // an entry may stand in both lists
    for (const auto* list : {&state.HintOptions, &state.CompletelyHintedWords}) {
        for (const auto& hint : *list)
            hints.insert(hint.get());
    }
    size_t shown = 0;
    for (const HintOption* hint : hints)
        shown += static_cast<size_t>(std::count(hint->LetterRevealed.begin(), hint->LetterRevealed.end(), true)) +
                 (hint->DescriptionRevealed ? 1 : 0);
    return {state.CurrentWordInput, shown};
}

void GameScreenAudio::LevelStarted()
{
    _celebration.Stop();
    if (const auto& state = _controller->WordConnectState())
        _seen = SeenIn(*state);
}

// The input grew by a letter or lost its last one; a submitted word (the input emptied) is told by
// WordSubmitted; a hint showed more.
void GameScreenAudio::StateChanged(const WordConnectState& state)
{
    const Seen now = SeenIn(state);
    const bool submitted = !_seen.input.empty() && now.input.empty();
    if (!submitted && now.input.size() > _seen.input.size())
        GameSounds::Play(GameSound::LetterSelected, GameSounds::LetterPitch(static_cast<int>(now.input.size()) - 1));
    else if (!submitted && now.input.size() < _seen.input.size())
        GameSounds::Play(GameSound::LetterRemoved);
    if (now.shownByHints > _seen.shownByHints)
        GameSounds::Play(GameSound::HintUsed);
    _seen = now;
}

// A new word of the level or a new bonus word is found; one spelled before is a repeat.
void GameScreenAudio::WordSubmitted(const WordSubmission& submission)
{
    using Outcome = WordSubmission::Outcome;
    switch (submission.outcome) {
    case Outcome::Found:
        GameSounds::Play(GameSound::WordFound);
        break;
    case Outcome::Bonus:
        GameSounds::Play(submission.bonusWordFoundBefore ? GameSound::WordAlreadyFound : GameSound::WordFound);
        break;
    case Outcome::AlreadyFound:
        GameSounds::Play(GameSound::WordAlreadyFound);
        break;
    case Outcome::Wrong:
        GameSounds::Play(GameSound::WrongWord);
        break;
    }
}

void GameScreenAudio::LevelFinished(WordConnectResult result)
{
    _celebration.Stop();
    _celebration = StartRoutine(Celebrate(ResultsUI::StarCount(result.finalScore)));
}

// With the results as they fade in: the fanfare, then each star a step higher.
Engine::Routine GameScreenAudio::Celebrate(int stars)
{
    co_await Engine::WaitForSeconds{ResultsUI::FinishRevealDelay};
    GameSounds::Play(GameSound::LevelComplete);
    for (int star = 0; star < stars; ++star) {
        co_await Engine::WaitForSeconds{StarSeconds};
        GameSounds::Play(GameSound::Star, GameSounds::LetterPitch(2 * star));
    }
}

void GameScreenAudio::Shuffled() { GameSounds::Play(GameSound::Shuffle); }

}  // namespace Vyn::WordConnect::Demo
