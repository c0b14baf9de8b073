#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/HintOption.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintPair.h"
#include "WordConnect/Runtime/Scripts/LetterInput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// Everything that changes while one level is played. The controller is its only writer; its
// operations are unchecked and leave the game rules to the controller.
class WordConnectState {
public:
    // Input
    void AddLetterInput(LetterInput letter);
    void RemoveLastLetter();
    void ClearInput();
    std::u16string GetCurrentWordInput() const;  // upper case

    // Words
    void SetAvailableWords(std::vector<std::u16string> list);
    void AddFoundWord(std::u16string foundWord);
    void AddBonusWord(std::u16string bonusWord);

    // Hints
    void SetHintBalance(int32_t letterHints, int32_t wordHints, int32_t descriptiveHints);
    void UseLetterHint();
    void UseWordHint();
    void UseDescriptiveHint();
    void SetHintOptions(const std::vector<std::shared_ptr<WordHintPair>>& pairs);
    void RemoveHintOption(const std::u16string& word);
    void RemoveHintOption(const std::shared_ptr<HintOption>& hint);
    void SetHintLetterRevealed(const std::shared_ptr<HintOption>& hint, int letterIndex);
    void SetHintWordRevealed(const std::shared_ptr<HintOption>& hint);
    void SetDescriptiveHint(const std::shared_ptr<HintOption>& hint);

    // Score and streak
    void AddScore(int32_t amount);
    void AddStreakScore(int32_t amount);
    void IncreaseStreak(int32_t amount);
    void ClearStreak();

    std::vector<LetterInput> CurrentWordInput;
    std::vector<std::u16string> WordsInCrossword;
    std::vector<std::u16string> CorrectlyAddedWords;
    // The level's bonus words found so far, those of earlier plays first (lower case).
    std::vector<std::u16string> BonusWordsFound;
    std::vector<std::shared_ptr<HintOption>> HintOptions;
    std::vector<std::shared_ptr<HintOption>> CompletelyHintedWords;
    std::shared_ptr<HintOption> CurrentRevealedDescriptiveHint;
    int32_t WordHintBalance = 0;
    int32_t LetterHintBalance = 0;
    int32_t DescriptiveHintBalance = 0;
    // Hints of every kind spent since the level started (or was taken up again).
    int32_t HintsUsed = 0;
    int32_t CurrentScore = 0;
    int32_t CurrentStreakBonusScore = 0;
    int32_t CorrectAnswerStreak = 0;
};

}  // namespace Vyn::WordConnect
