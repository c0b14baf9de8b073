#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Stopwatch.h"
#include "MinigameBase/Runtime/IMinigame.h"
#include "WordConnect/Runtime/Scripts/BonusWords.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelScore.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/DataScripts/SuspendedLevel.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordSubmission.h"
#include "WordConnect/Runtime/Scripts/IBonusWordBook.h"
#include "WordConnect/Runtime/Scripts/LetterInput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// Runs one crossword level at a time: turns wheel input, submissions and hints into changes of
// the game state, scores them, detects the end of the level and reports its result. The views
// subscribe to its events and read its state.
class WordConnectManager
    : public Engine::Behaviour,
      public MinigameBase::IMinigame<std::shared_ptr<WordConnectConfigurationData>, WordConnectResult> {
public:
    ENGINE_COMPONENT(WordConnectManager)

    // The most recently created controller; null once it is destroyed.
    static WordConnectManager* Instance();

    const std::shared_ptr<WordConnectConfigurationData>& Configuration() const { return _configuration; }
    const std::shared_ptr<Vyn::WordConnect::WordConnectState>& WordConnectState() const { return _wordConnectState; }
    const std::vector<LetterInput>& AvailableLetters() const { return _availableLetters; }
    const Engine::Stopwatch& GameTimer() const { return _gameTimer; }
    // The points of the level that finished last, line by line; its total is the result's.
    const LevelScore& FinishedScore() const { return _finishedScore; }
    // The bonus words of the level in play; none without a word list.
    const std::optional<Vyn::WordConnect::BonusWords>& LevelBonusWords() const { return _bonusWords; }

    // Where bonus words are judged and kept, from the next start on; without a list a word that is
    // not an answer is a wrong word, without a book bonus words are kept for the play only.
    void SetBonusWordSources(std::shared_ptr<const WordList> wordList, std::shared_ptr<IBonusWordBook> book);

    // Minigame contract
    bool IsPaused() const override { return _isPaused; }
    bool IsGameActive() const override { return _isGameActive; }
    void Pause() override;
    void Continue() override;
    void ForceFinish() override;
    void SubscribeStarted(Engine::Delegate<> handler) override { Started.Subscribe(std::move(handler)); }
    void UnsubscribeStarted(const Engine::Delegate<>& handler) override { Started.Unsubscribe(handler); }
    void SubscribeFinish(Engine::Delegate<WordConnectResult> handler) override { Finish.Subscribe(std::move(handler)); }
    void UnsubscribeFinish(const Engine::Delegate<WordConnectResult>& handler) override { Finish.Unsubscribe(handler); }
    void StartGame(std::shared_ptr<WordConnectConfigurationData> config) override;
    // Starts the level where `record` left it: its state and the time already played. A record
    // that does not belong to the level is ignored and the level starts afresh.
    void ResumeGame(std::shared_ptr<WordConnectConfigurationData> config, const SuspendedLevel& record);
    // Whether the level in play was taken up again from a record rather than started afresh.
    bool IsResumedLevel() const { return _isResumedLevel; }

    void ForceStop();
    void ForceRestart();

    // Play
    void HandleLetterInput(LetterInput letterInput);
    // Takes back the last letter spelled (the keyboard's Backspace); nothing when none is.
    void RemoveLastLetterInput();
    void SubmitWord();
    void RevealLetterHint();
    void RevealWordHint();
    void RevealDescriptiveHint();
    void GrantRewardedLetterHint();
    // Adds to the level's balances (hints bought with coins, or given back), without an event: the
    // reveal that spends one raises it.
    void AddHints(int32_t letterHints, int32_t wordHints, int32_t descriptiveHints);
    bool CheckGameComplete() const;

    static std::vector<char16_t> GetAllLettersFromWords(const std::vector<std::u16string>& words);
    void SetAvailableLetters(const std::vector<char16_t>& letters);

    Engine::Event<> Initialized;
    Engine::Event<> BuildGame;
    Engine::Event<> Started;
    Engine::Event<const Vyn::WordConnect::WordConnectState&> StateUpdated;
    Engine::Event<> Paused;
    Engine::Event<> Continued;
    Engine::Event<WordConnectResult> Finish;
    Engine::Event<> Cleanup;
    // After the StateUpdated of every submission of a spelled word (and the BonusWordSpelled of a
    // bonus word), before a finish it causes.
    Engine::Event<const WordSubmission&> WordSubmitted;
    // A bonus word was submitted, after the state update: the word, and whether it had been found
    // before (in this play or an earlier one). It neither ends nor extends the streak.
    Engine::Event<const std::u16string&, bool> BonusWordSpelled;

protected:
    void Awake() override;

private:
    bool Begin(std::shared_ptr<WordConnectConfigurationData> config);
    void RaiseStartEvents();
    void InitialiseState(const WordConnectConfigurationData& config);
    WordSubmission Judge(const std::u16string& word);
    void RaiseStateUpdated();
    void StartBonusWords();
    // Whether `word` (not an answer) is a bonus word; a new one is recorded.
    std::optional<bool> TakeBonusWord(const std::u16string& word);
    void FinishIfComplete();
    WordConnectResult ComputeResult(double elapsedSeconds);
    std::vector<int> CandidateLetters(const HintOption& hint);
    std::shared_ptr<HintOption> RevealCrossingLetter(const std::u16string& word, int letterIndex);
    void CompleteIfFullyShown(const std::shared_ptr<HintOption>& hint);
    void ClearClueOf(const std::u16string& word);
    std::shared_ptr<HintOption> LongestHiddenWord() const;
    static int RandomIndex(size_t count);

    std::shared_ptr<WordConnectConfigurationData> _configuration;
    std::shared_ptr<Vyn::WordConnect::WordConnectState> _wordConnectState;
    std::vector<LetterInput> _availableLetters;
    Engine::Stopwatch _gameTimer;
    LevelScore _finishedScore;
    std::shared_ptr<const WordList> _wordList;
    std::shared_ptr<IBonusWordBook> _bonusWordBook;
    std::optional<Vyn::WordConnect::BonusWords> _bonusWords;
    bool _isPaused = false;
    bool _isGameActive = false;
    bool _isResumedLevel = false;
};

}  // namespace Vyn::WordConnect
