/*
 * Drives a level from start to result over one shared state object. A start builds a fresh state,
 * the wheel letters and the bonus words before it raises an event, so subscribers find them ready.
 * Each play action then changes the state first, raises StateUpdated next, and, where it can
 * complete a word, checks for the end of the level last. Finishing stops the clock and raises
 * Cleanup before the score is computed and Finish goes out. Found words, hint options and
 * completely hinted words together decide what can still be revealed and when the level is over.
 */
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/WheelLetters.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

Engine::Ref<WordConnectManager>& InstanceRef()
{
    static Engine::Ref<WordConnectManager> instance;
    return instance;
}

// Used for judging a spelled word against the answers, since SubmitWord lowers its case first;
// Contains below compares exactly.
bool ContainsIgnoringCase(const std::vector<std::u16string>& words, const std::u16string& word)
{
    return std::any_of(words.begin(), words.end(), [&](const std::u16string& w) { return Engine::Text::EqualsIgnoreCase(w, word); });
}

bool Contains(const std::vector<std::u16string>& words, const std::u16string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Takes out one match at most, so a word listed twice needs two removals; a word that is not there
// changes nothing.
void RemoveFirst(std::vector<std::u16string>& words, const std::u16string& word)
{
    auto match = std::find(words.begin(), words.end(), word);
    if (match != words.end())
        words.erase(match);
}

// Counts letters not marked as revealed. A letter that shows only through a found crossing word
// still counts here, unlike in CandidateLetters.
int HiddenLetterCount(const HintOption& hint)
{
    return static_cast<int>(std::count(hint.LetterRevealed.begin(), hint.LetterRevealed.end(), false));
}

}  // namespace

WordConnectManager* WordConnectManager::Instance() { return InstanceRef().get(); }

void WordConnectManager::Awake()
{
    InstanceRef() = this;
    _gameTimer = Engine::Stopwatch();
}

// ---- contract ----

void WordConnectManager::StartGame(std::shared_ptr<WordConnectConfigurationData> config)
{
    if (!Begin(std::move(config)))
        return;
    // Set after Begin has succeeded, so that a refused start leaves the flag of the level in play
    // alone.
    _isResumedLevel = false;
    RaiseStartEvents();
}

void WordConnectManager::ResumeGame(std::shared_ptr<WordConnectConfigurationData> config, const SuspendedLevel& record)
{
    if (!Begin(std::move(config)))
        return;
    // The record is applied before the start events, so that views build themselves from the
    // resumed state. Begin has already restarted the clock, which is why only a fitting record
    // needs to set it.
    _isResumedLevel = record.ApplyTo(*_wordConnectState);
    if (_isResumedLevel)
        _gameTimer.RestartFrom(record.elapsedSeconds);
    else
        Engine::Log::Warning("WordConnectManager: the saved level does not fit this level; it starts afresh");
    RaiseStartEvents();
    // The grid marks what the record holds as found and hinted.
    if (_isResumedLevel)
        RaiseStateUpdated();
}

// Steps 1 to 8 of a start: false, with nothing changed, when the level cannot start.
bool WordConnectManager::Begin(std::shared_ptr<WordConnectConfigurationData> config)
{
    // A running level is not replaced: it has to be stopped first, as ForceRestart does.
    if (_isGameActive)
        return false;
    if (!config || config->WordVectors().empty()) {
        // The wheel needs at least one word: a level without a stored layout cannot be played.
        Engine::Log::Error("WordConnectManager: the level has no crossword layout and was not started");
        return false;
    }
    _isPaused = false;
    _isGameActive = true;
    _gameTimer.Restart();
    _configuration = std::move(config);
    // The order matters from here: the wheel letters come from the words that InitialiseState
    // stores, and the bonus words need both those words and the configuration.
    InitialiseState(*_configuration);
    SetAvailableLetters(GetAllLettersFromWords(_wordConnectState->WordsInCrossword));
    StartBonusWords();
    return true;
}

void WordConnectManager::RaiseStartEvents()
{
    Initialized.Raise();
    BuildGame.Raise();
    Started.Raise();
}

// Makes a new state object for each start, so whoever still holds the previous one keeps it
// unchanged. Every vector of the layout must have a pair, because the pair is dereferenced without
// a test.
void WordConnectManager::InitialiseState(const WordConnectConfigurationData& config)
{
    _wordConnectState = std::make_shared<Vyn::WordConnect::WordConnectState>();
    _wordConnectState->SetHintBalance(config.LetterHintsAvailable(), config.WordHintsAvailable(),
                                      config.DescriptionHintsAvailable());
    std::vector<std::u16string> words;
    std::vector<std::shared_ptr<WordHintPair>> pairs;
    for (const WordVector& vector : config.WordVectors()) {
        words.push_back(vector.WordHintPair->Word);
        pairs.push_back(vector.WordHintPair);
    }
    _wordConnectState->SetAvailableWords(std::move(words));
    _wordConnectState->SetHintOptions(pairs);
}

void WordConnectManager::SetBonusWordSources(std::shared_ptr<const WordList> wordList, std::shared_ptr<IBonusWordBook> book)
{
    _wordList = std::move(wordList);
    _bonusWordBook = std::move(book);
}

// A level rewritten since an earlier play may have made a kept bonus word an answer: only words
// that are bonus words of the level as it is now are shown.
void WordConnectManager::StartBonusWords()
{
    // Dropped first, so that without a word list nothing of the previous level's bonus words
    // remains.
    _bonusWords.reset();
    if (!_wordList)
        return;
    _bonusWords.emplace(_wordList, _wordConnectState->WordsInCrossword);
    if (!_bonusWordBook)
        return;
    for (std::u16string& word : _bonusWordBook->FoundIn(_configuration->LevelNumber())) {
        // The second test keeps a word that the book returns twice from being added twice. Both
        // tests read the word before it is moved from.
        if (_bonusWords->IsBonusWord(word) && !Contains(_wordConnectState->BonusWordsFound, word))
            _wordConnectState->AddBonusWord(std::move(word));
    }
}

void WordConnectManager::Pause()
{
    if (!_isGameActive)
        return;
    _isPaused = true;
    // Time spent paused must not count, because the elapsed seconds go into the score.
    _gameTimer.Stop();
    Paused.Raise();
}

void WordConnectManager::Continue()
{
    if (!_isGameActive)
        return;
    _isPaused = false;
    _gameTimer.Start();
    Continued.Raise();
}

void WordConnectManager::ForceFinish()
{
    if (!_isGameActive)
        return;
    // Stopping first fixes the elapsed time and clears the active flag, so a Finish handler can
    // start the next level and a second call does nothing.
    ForceStop();
    Finish.Raise(ComputeResult(_gameTimer.ElapsedSeconds()));
}

// Keeps the full breakdown for FinishedScore. The score is computed from the seconds with their
// fraction, while the result carries whole seconds: 83.9 is reported as 83.
WordConnectResult WordConnectManager::ComputeResult(double elapsedSeconds)
{
    const float seconds = static_cast<float>(elapsedSeconds);
    _finishedScore = LevelScore::Of(*_wordConnectState, *_configuration, seconds);
    return WordConnectResult(static_cast<float>(static_cast<int32_t>(seconds)), _finishedScore.FinalScore(),
                             static_cast<float>(_finishedScore.total));
}

void WordConnectManager::ForceStop()
{
    _isPaused = false;
    _isGameActive = false;
    _gameTimer.Stop();
    Cleanup.Raise();
}

// Raises Cleanup but no Finish, and leaves the finished score as it was. The stop is needed
// because Begin refuses to start while a level is active.
void WordConnectManager::ForceRestart()
{
    ForceStop();
    StartGame(_configuration);
}

// ---- play ----

void WordConnectManager::HandleLetterInput(LetterInput letterInput)
{
    if (!_wordConnectState || !Engine::Text::IsLetter(letterInput.letter))
        return;
    const auto state = _wordConnectState;
    const std::vector<LetterInput>& input = state->CurrentWordInput;
    // With buttons 1, 2, 3 spelled, entering 2 again removes 3. This must be tested before the
    // search below, which would find 2 in the input and ignore it.
    if (input.size() >= 2 && input[input.size() - 2].id == letterInput.id)
        state->RemoveLastLetter();  // dragged back onto the previous button
    else if (std::find(input.begin(), input.end(), letterInput) != input.end())
        return;
    else
        state->AddLetterInput(letterInput);
    RaiseStateUpdated();
}

void WordConnectManager::RemoveLastLetterInput()
{
    if (!_wordConnectState || _wordConnectState->CurrentWordInput.empty())
        return;
    _wordConnectState->RemoveLastLetter();
    RaiseStateUpdated();
}

void WordConnectManager::SubmitWord()
{
    if (!_wordConnectState || _wordConnectState->CurrentWordInput.empty())
        return;
    const auto state = _wordConnectState;
    WordSubmission submission = Judge(Engine::Text::ToLower(state->GetCurrentWordInput()));
    // Copied before ClearInput, since the submission still has to tell which buttons spelled the
    // word.
    submission.letters = state->CurrentWordInput;
    state->ClearInput();
    RaiseStateUpdated();
    if (submission.outcome == WordSubmission::Outcome::Bonus)
        BonusWordSpelled.Raise(submission.word, submission.bonusWordFoundBefore);
    WordSubmitted.Raise(submission);
    // Comes last, so that subscribers hear of the final word before the level finishes.
    FinishIfComplete();
}

// Applies the scoring rules to a spelled word and tells what they made of it.
WordSubmission WordConnectManager::Judge(const std::u16string& word)
{
    WordConnect::WordConnectState& state = *_wordConnectState;
    WordSubmission submission;
    submission.word = word;
    // Three cases: a word that is no answer is a bonus word or wrong, an answer can be found
    // already, and otherwise it is new. Wrong and repeated words clear the streak; a bonus word
    // leaves it alone.
    if (!ContainsIgnoringCase(state.WordsInCrossword, word)) {
        const std::optional<bool> bonusWordFoundBefore = TakeBonusWord(word);
        submission.outcome = bonusWordFoundBefore ? WordSubmission::Outcome::Bonus : WordSubmission::Outcome::Wrong;
        submission.bonusWordFoundBefore = bonusWordFoundBefore.value_or(false);
        if (!bonusWordFoundBefore)
            state.ClearStreak();
    } else if (ContainsIgnoringCase(state.CorrectlyAddedWords, word)) {
        submission.outcome = WordSubmission::Outcome::AlreadyFound;
        state.ClearStreak();
    } else {
        submission.outcome = WordSubmission::Outcome::Found;
        // Read before the streak grows, so the first word of a streak earns no bonus. With 10
        // points a word, an increment of 5 and a streak of 2, the bonus is 10 and the word brings
        // 20.
        const int32_t streakBonus = state.CorrectAnswerStreak * _configuration->StreakScoreIncrement();
        state.AddFoundWord(word);
        state.RemoveHintOption(word);
        state.AddScore(_configuration->ScorePerWordFound());
        state.AddStreakScore(streakBonus);
        state.IncreaseStreak(1);
        submission.pointsAwarded = _configuration->ScorePerWordFound() + streakBonus;
    }
    // Taken after the changes above, so it is the streak that the next word will build on.
    submission.streak = state.CorrectAnswerStreak;
    return submission;
}

// Gives no value for a word that is not a bonus word, true for one found before and false for a
// new one. Words from earlier plays count as found because StartBonusWords put them into the
// state.
std::optional<bool> WordConnectManager::TakeBonusWord(const std::u16string& word)
{
    if (!_bonusWords || !_bonusWords->IsBonusWord(word))
        return std::nullopt;
    if (Contains(_wordConnectState->BonusWordsFound, word))
        return true;
    _wordConnectState->AddBonusWord(word);
    if (_bonusWordBook)
        _bonusWordBook->Record(_configuration->LevelNumber(), word);
    return false;
}

// Lists the positions a hint could still uncover. For "cat" with c revealed and t crossing a found
// word, the result is just position 1. An empty result means the whole word shows, which
// CompleteIfFullyShown relies on.
std::vector<int> WordConnectManager::CandidateLetters(const HintOption& hint)
{
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(hint.Word.size()); ++i) {
        if (hint.LetterRevealed[static_cast<size_t>(i)])
            continue;
        if (_configuration->LetterHasOverlap(hint.Word, i)) {
            const auto overlap = _configuration->GetLetterOverlap(hint.Word, i);
            if (overlap.word && Contains(_wordConnectState->CorrectlyAddedWords, *overlap.word))
                continue;  // a found crossing word already shows this letter
        }
        candidates.push_back(i);
    }
    return candidates;
}

// Marks the shared cell in the crossing word too, and returns that word's entry so the caller can
// check whether it is now complete. Returns null when nothing crosses there or the crossing word
// is no longer among the hint options.
std::shared_ptr<HintOption> WordConnectManager::RevealCrossingLetter(const std::u16string& word, int letterIndex)
{
    if (!_configuration->LetterHasOverlap(word, letterIndex))
        return nullptr;
    const auto overlap = _configuration->GetLetterOverlap(word, letterIndex);
    const auto& options = _wordConnectState->HintOptions;
    auto crossing = std::find_if(options.begin(), options.end(), [&](const auto& hint) { return hint->Word == overlap.word; });
    if (crossing == options.end())
        return nullptr;
    // Copied out of the list, because revealing its last letter can take the entry out of the
    // options and leave the iterator invalid.
    const std::shared_ptr<HintOption> entry = *crossing;
    _wordConnectState->SetHintLetterRevealed(entry, overlap.letterIndex);
    return entry;
}

// A word whose every letter shows (revealed by hints or by found crossing words) is found by hint,
// as a word hint would find it: recorded at once, with no points and the streak untouched.
void WordConnectManager::CompleteIfFullyShown(const std::shared_ptr<HintOption>& hint)
{
    WordConnect::WordConnectState& state = *_wordConnectState;
    // Callers pass on what RevealCrossingLetter returned, so null is expected. The test for found
    // words keeps a word from being recorded twice.
    if (!hint || Contains(state.CorrectlyAddedWords, hint->Word) || !CandidateLetters(*hint).empty())
        return;
    const auto& options = state.HintOptions;
    if (std::find(options.begin(), options.end(), hint) != options.end())
        state.SetHintWordRevealed(hint);
    else
        state.AddFoundWord(hint->Word);  // the state already moved it to the completely hinted words
    ClearClueOf(hint->Word);
}

// A clue always belongs to a word still to be found: once its word is, the next clue can be taken.
void WordConnectManager::ClearClueOf(const std::u16string& word)
{
    // A reference, so that the assignment below clears the state's own field;
    // RevealDescriptiveHint gives no new clue while it is set.
    auto& clue = _wordConnectState->CurrentRevealedDescriptiveHint;
    if (clue && clue->Word == word)
        clue = nullptr;
}

void WordConnectManager::RevealLetterHint()
{
    if (!_wordConnectState || _wordConnectState->HintOptions.empty())
        return;
    const auto state = _wordConnectState;
    // An entry whose hidden letters all show through found crossing words has nothing left to
    // reveal: pick among the others, and when none is left the hint is not used up.
    std::vector<std::pair<std::shared_ptr<HintOption>, std::vector<int>>> eligible;
    for (const auto& hint : state->HintOptions) {
        std::vector<int> candidates = CandidateLetters(*hint);
        if (!candidates.empty())
            eligible.emplace_back(hint, std::move(candidates));
    }
    if (eligible.empty())
        return;
    // The word is drawn first and the letter second, so a word with one hidden letter is as likely
    // to be picked as one with six.
    const auto& [hint, candidates] = eligible[static_cast<size_t>(RandomIndex(eligible.size()))];
    const int letter = candidates[static_cast<size_t>(RandomIndex(candidates.size()))];
    const std::shared_ptr<HintOption> picked = hint;
    state->SetHintLetterRevealed(picked, letter);
    const std::shared_ptr<HintOption> crossing = RevealCrossingLetter(picked->Word, letter);
    state->UseLetterHint();
    // Recorded before the update, so that every view shows the word found.
    CompleteIfFullyShown(picked);
    CompleteIfFullyShown(crossing);
    RaiseStateUpdated();
    FinishIfComplete();
}

// Goes by letters still hidden, not by length: an untouched word of four beats a word of seven
// with five revealed. On a tie the earlier entry stays, and an empty list gives null, which
// RevealWordHint rules out beforehand.
std::shared_ptr<HintOption> WordConnectManager::LongestHiddenWord() const
{
    std::shared_ptr<HintOption> longest;
    for (const auto& hint : _wordConnectState->HintOptions) {
        if (!longest || HiddenLetterCount(*hint) > HiddenLetterCount(*longest))
            longest = hint;
    }
    return longest;
}

void WordConnectManager::RevealWordHint()
{
    if (!_wordConnectState || _wordConnectState->HintOptions.empty())
        return;
    const auto state = _wordConnectState;
    const std::shared_ptr<HintOption> hint = _configuration->PrioritizeLongestWordHint()
        ? LongestHiddenWord()
        : state->HintOptions[static_cast<size_t>(RandomIndex(state->HintOptions.size()))];
    state->SetHintWordRevealed(hint);
    ClearClueOf(hint->Word);
    // Holds null for each letter without a crossing entry. The shared letters are all marked
    // before any crossing word is tested for completeness.
    std::vector<std::shared_ptr<HintOption>> crossings;
    for (int i = 0; i < static_cast<int>(hint->Word.size()); ++i)
        crossings.push_back(RevealCrossingLetter(hint->Word, i));
    state->UseWordHint();
    for (const auto& crossing : crossings)
        CompleteIfFullyShown(crossing);
    RaiseStateUpdated();
    FinishIfComplete();
}

void WordConnectManager::RevealDescriptiveHint()
{
    // One clue at a time: while one is showing, the call returns without using up a hint.
    if (!_wordConnectState || _wordConnectState->CurrentRevealedDescriptiveHint)
        return;
    const auto state = _wordConnectState;
    std::vector<std::shared_ptr<HintOption>> candidates;
    std::copy_if(state->HintOptions.begin(), state->HintOptions.end(), std::back_inserter(candidates),
                 [](const auto& hint) { return !hint->DescriptionRevealed; });
    if (candidates.empty())
        return;
    state->SetDescriptiveHint(candidates[static_cast<size_t>(RandomIndex(candidates.size()))]);
    state->UseDescriptiveHint();
    // No check for the end of the level follows, since a clue uncovers no letters.
    RaiseStateUpdated();
}

void WordConnectManager::GrantRewardedLetterHint()
{
    if (!_isGameActive || !_wordConnectState)
        return;
    WordConnect::WordConnectState& state = *_wordConnectState;
    // SetHintBalance takes the three balances together, so the two that do not change are passed
    // back as they are.
    state.SetHintBalance(state.LetterHintBalance + 1, state.WordHintBalance, state.DescriptiveHintBalance);
    RaiseStateUpdated();
}

void WordConnectManager::AddHints(int32_t letterHints, int32_t wordHints, int32_t descriptiveHints)
{
    if (!_isGameActive || !_wordConnectState)
        return;
    WordConnect::WordConnectState& state = *_wordConnectState;
    state.SetHintBalance(state.LetterHintBalance + letterHints, state.WordHintBalance + wordHints,
                         state.DescriptiveHintBalance + descriptiveHints);
}

// Needs a level to have been started, because the state is null until then. With cat, dog and sun
// as answers, cat and dog found and sun completely hinted, nothing remains and the level is
// complete.
bool WordConnectManager::CheckGameComplete() const
{
    const WordConnect::WordConnectState& state = *_wordConnectState;
    // Without a single added word the level is not complete, whatever the hinted list holds.
    if (state.CorrectlyAddedWords.empty())
        return false;
    std::vector<std::u16string> remaining = state.WordsInCrossword;
    for (const std::u16string& found : state.CorrectlyAddedWords)
        RemoveFirst(remaining, found);
    // A word can stand in both lists; its second removal then finds nothing, unless the level
    // lists the word twice.
    for (const auto& hinted : state.CompletelyHintedWords)
        RemoveFirst(remaining, hinted->Word);
    return remaining.empty();
}

void WordConnectManager::FinishIfComplete()
{
    if (CheckGameComplete())
        ForceFinish();
}

void WordConnectManager::RaiseStateUpdated()
{
    // Held here so that a subscriber restarting the level cannot free the state under the others.
    const auto state = _wordConnectState;
    StateUpdated.Raise(*state);
}

// The count must be above zero, as there is no index into an empty list; the callers return early
// when theirs is empty.
int WordConnectManager::RandomIndex(size_t count) { return Engine::Random::Range(0, static_cast<int>(count)); }

// ---- wheel letters ----

std::vector<char16_t> WordConnectManager::GetAllLettersFromWords(const std::vector<std::u16string>& words)
{
    return WheelLetters::FromWords(words);
}

void WordConnectManager::SetAvailableLetters(const std::vector<char16_t>& letters)
{
    _availableLetters.clear();
    // The index becomes the button's identifier, so repeated letters stay distinct: "noon" gives
    // n0, o1, o2, n3. HandleLetterInput depends on this to tell them apart.
    for (size_t i = 0; i < letters.size(); ++i)
        _availableLetters.emplace_back(static_cast<int32_t>(i), letters[i]);
}

}  // namespace Vyn::WordConnect
