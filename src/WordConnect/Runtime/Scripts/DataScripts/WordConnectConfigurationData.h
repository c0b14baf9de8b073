#pragma once

#include "Engine/Core/AnimationCurve.h"
#include "WordConnect/Runtime/Scripts/ColorTheme.h"
#include "WordConnect/Runtime/Scripts/DataScripts/Grid2D.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectLayout.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// One level: its dictionary, starting hint counts, scoring constants, time-bonus curve and stored
// crossword layout (an asset; the game only reads it, the authoring tool fills it in).
class WordConnectConfigurationData {
public:
    // The other word on a letter and the letter's index in it; no word when none shares it.
    struct LetterOverlap {
        std::optional<std::u16string> word;
        int letterIndex = 0;

        bool operator==(const LetterOverlap&) const = default;
    };

    const std::u16string& GameName() const { return _gameName; }
    // The level its file numbers ("level-07.json" is 7); 0 for a file that numbers none.
    int32_t LevelNumber() const { return _levelNumber; }
    const std::shared_ptr<Vyn::WordConnect::ColorTheme>& ColorTheme() const { return _colorTheme; }
    int32_t WordHintsAvailable() const { return _wordHintsAvailable; }
    int32_t LetterHintsAvailable() const { return _letterHintsAvailable; }
    int32_t DescriptionHintsAvailable() const { return _descriptionHintsAvailable; }
    const std::shared_ptr<WordHintDictionary>& DictionaryAsset() const { return _dictionaryAsset; }
    const Engine::AnimationCurve& CompletionPointTimeCurve() const { return _completionPointTimeCurve; }
    int32_t ExpectedTimeCompletion() const { return _expectedTimeCompletion; }
    int32_t MaxBonusTimeScore() const { return _maxBonusTimeScore; }
    int32_t ScorePerWordFound() const { return _scorePerWordFound; }
    int32_t StreakScoreIncrement() const { return _streakScoreIncrement; }
    bool PrioritizeLongestWordHint() const { return _prioritizeLongestWordHint; }
    const std::vector<WordVector>& WordVectors() const { return _wordVectors; }
    const std::shared_ptr<LetterGrid>& CrosswordLetters() const { return _crosswordLetters; }
    int32_t GridWidth() const { return _gridWidth; }
    const std::vector<std::u16string>& FlattenedLetterLayout() const { return _flattenedLetterLayout; }

    // Authoring: what the asset editor and the asset loader fill in.
    void SetGameName(std::u16string gameName) { _gameName = std::move(gameName); }
    void SetLevelNumber(int32_t levelNumber) { _levelNumber = levelNumber; }
    void SetColorTheme(std::shared_ptr<Vyn::WordConnect::ColorTheme> theme) { _colorTheme = std::move(theme); }
    void SetWordHintsAvailable(int32_t count) { _wordHintsAvailable = count; }
    void SetLetterHintsAvailable(int32_t count) { _letterHintsAvailable = count; }
    void SetDescriptionHintsAvailable(int32_t count) { _descriptionHintsAvailable = count; }
    void SetDictionaryAsset(std::shared_ptr<WordHintDictionary> dictionary) { _dictionaryAsset = std::move(dictionary); }
    void SetCompletionPointTimeCurve(Engine::AnimationCurve curve) { _completionPointTimeCurve = std::move(curve); }
    void SetExpectedTimeCompletion(int32_t seconds) { _expectedTimeCompletion = seconds; }
    void SetMaxBonusTimeScore(int32_t points) { _maxBonusTimeScore = points; }
    void SetScorePerWordFound(int32_t points) { _scorePerWordFound = points; }
    void SetStreakScoreIncrement(int32_t points) { _streakScoreIncrement = points; }
    void SetPrioritizeLongestWordHint(bool prioritize) { _prioritizeLongestWordHint = prioritize; }
    // The persisted letter grid as read back from the asset file.
    void SetSavedLetterLayout(int32_t gridWidth, std::vector<std::u16string> flattenedLetterLayout);

    WordConnectLayout ReturnLayout() const;
    void SetWordVectors(std::vector<WordVector> list);
    // Also rebuilds the persisted flattened grid: rows from the top, each row left to right.
    void SetCrosswordLetters(std::shared_ptr<LetterGrid> grid);

    float CalculatePoints(float seconds) const;
    // Word points, every streak bonus of one unbroken run and the full time bonus; 64-bit, so that
    // a validator can tell whether it fits the 32-bit score.
    int64_t MaximumScore(int64_t wordCount) const;

    bool LetterHasOverlap(const std::u16string& word, int letterIndex) const;
    LetterOverlap GetLetterOverlap(const std::u16string& word, int letterIndex);

private:
    const WordVector* FindVector(const std::u16string& word) const;
    const WordVector* FindCrossing(const WordVector& vector, GridPosition cell) const;

    std::u16string _gameName;
    int32_t _levelNumber = 0;
    std::shared_ptr<Vyn::WordConnect::ColorTheme> _colorTheme;
    int32_t _wordHintsAvailable = 0;
    int32_t _letterHintsAvailable = 0;
    int32_t _descriptionHintsAvailable = 0;
    std::shared_ptr<WordHintDictionary> _dictionaryAsset;
    Engine::AnimationCurve _completionPointTimeCurve;
    int32_t _expectedTimeCompletion = 0;
    int32_t _maxBonusTimeScore = 500;
    int32_t _scorePerWordFound = 100;
    int32_t _streakScoreIncrement = 20;
    bool _prioritizeLongestWordHint = false;
    std::vector<WordVector> _wordVectors;
    std::shared_ptr<LetterGrid> _crosswordLetters;
    int32_t _gridWidth = 0;
    std::vector<std::u16string> _flattenedLetterLayout;
};

}  // namespace Vyn::WordConnect
