/*
 * Keeps the running values of one level and moves each hint through its stages. A hint starts in
 * HintOptions and, once all its letters are revealed, moves to CompletelyHintedWords as the same
 * shared object. Balances, scores and list positions are changed without checks, so callers must
 * test them first.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"

#include "Engine/Core/Text.h"

#include <algorithm>

namespace Vyn::WordConnect {

void WordConnectState::AddLetterInput(LetterInput letter) { CurrentWordInput.push_back(letter); }

// There must be a letter to remove, since pop_back on an empty vector is undefined.
void WordConnectState::RemoveLastLetter() { CurrentWordInput.pop_back(); }

void WordConnectState::ClearInput() { CurrentWordInput.clear(); }

std::u16string WordConnectState::GetCurrentWordInput() const
{
    std::u16string spelled;
    for (const LetterInput& input : CurrentWordInput)
        spelled.push_back(input.letter);
    return Engine::Text::ToUpper(spelled);
}

void WordConnectState::SetAvailableWords(std::vector<std::u16string> list) { WordsInCrossword = std::move(list); }

void WordConnectState::AddFoundWord(std::u16string foundWord) { CorrectlyAddedWords.push_back(std::move(foundWord)); }

void WordConnectState::AddBonusWord(std::u16string bonusWord) { BonusWordsFound.push_back(std::move(bonusWord)); }

// Leaves HintsUsed as it is, so setting balances doesn't count as spending.
void WordConnectState::SetHintBalance(int32_t letterHints, int32_t wordHints, int32_t descriptiveHints)
{
    LetterHintBalance = letterHints;
    WordHintBalance = wordHints;
    DescriptiveHintBalance = descriptiveHints;
}

void WordConnectState::UseLetterHint()
{
    --LetterHintBalance;
    ++HintsUsed;
}

void WordConnectState::UseWordHint()
{
    --WordHintBalance;
    ++HintsUsed;
}

void WordConnectState::UseDescriptiveHint()
{
    --DescriptiveHintBalance;
    ++HintsUsed;
}

// Appends without clearing, so a second call would list the words twice.
void WordConnectState::SetHintOptions(const std::vector<std::shared_ptr<WordHintPair>>& pairs)
{
    for (const auto& pair : pairs)
        HintOptions.push_back(std::make_shared<HintOption>(pair->Word, pair->Hint));
}

// Also takes down the clue of this word, even if its hint has already left HintOptions.
void WordConnectState::RemoveHintOption(const std::u16string& word)
{
    auto match = std::find_if(HintOptions.begin(), HintOptions.end(), [&](const auto& hint) { return hint->Word == word; });
    if (match != HintOptions.end())
        HintOptions.erase(match);
    if (CurrentRevealedDescriptiveHint && CurrentRevealedDescriptiveHint->Word == word)
        CurrentRevealedDescriptiveHint = nullptr;
}

// Matches the object itself, not its text, and leaves a shown clue in place.
void WordConnectState::RemoveHintOption(const std::shared_ptr<HintOption>& hint)
{
    auto match = std::find(HintOptions.begin(), HintOptions.end(), hint);
    if (match != HintOptions.end())
        HintOptions.erase(match);
}

void WordConnectState::SetHintLetterRevealed(const std::shared_ptr<HintOption>& hint, int letterIndex)
{
    auto entry = std::find(HintOptions.begin(), HintOptions.end(), hint);
    if (entry == HintOptions.end())
        return;
    // Keeps its own reference, because the caller's may be the very list element that erase
    // removes.
    const std::shared_ptr<HintOption> revealed = *entry;
    revealed->SetLetterRevealed(letterIndex);
    // With two letters of CAT shown, revealing the third moves the hint across; the word does not
    // count as found by that.
    if (revealed->AllLettersRevealed()) {
        CompletelyHintedWords.push_back(revealed);
        HintOptions.erase(entry);
    }
}

void WordConnectState::SetHintWordRevealed(const std::shared_ptr<HintOption>& hint)
{
    hint->SetWordRevealed();
    CompletelyHintedWords.push_back(hint);
    AddFoundWord(hint->Word);
    // Stays last: hint may refer to an element of HintOptions, and erasing that would change what
    // the lines above read.
    RemoveHintOption(hint);
}

// Replaces the clue shown before, whose hint keeps its DescriptionRevealed flag.
void WordConnectState::SetDescriptiveHint(const std::shared_ptr<HintOption>& hint)
{
    CurrentRevealedDescriptiveHint = hint;
    hint->DescriptionRevealed = true;
}

void WordConnectState::AddScore(int32_t amount) { CurrentScore += amount; }

// Kept apart from CurrentScore, which this call doesn't raise.
void WordConnectState::AddStreakScore(int32_t amount) { CurrentStreakBonusScore += amount; }

void WordConnectState::IncreaseStreak(int32_t amount) { CorrectAnswerStreak += amount; }

// Ends the run only; streak points already added remain.
void WordConnectState::ClearStreak() { CorrectAnswerStreak = 0; }

}  // namespace Vyn::WordConnect
