/*
 * Holds a level's stored crossword and answers questions about it: the points it can yield and
 * which words share a cell. The overlap queries find a word's vector by its text, take the cell of
 * one letter and search the other words for that cell. Positions must have been calculated before
 * they are read.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <algorithm>

namespace Vyn::WordConnect {

// Leaves the letter grid itself alone; only SetCrosswordLetters brings grid, width and flattened
// letters into step.
void WordConnectConfigurationData::SetSavedLetterLayout(int32_t gridWidth, std::vector<std::u16string> flattenedLetterLayout)
{
    _gridWidth = gridWidth;
    _flattenedLetterLayout = std::move(flattenedLetterLayout);
}

// The layout gets its own list of copied vectors but shares the letter grid with this level, and
// it has no tiles yet.
WordConnectLayout WordConnectConfigurationData::ReturnLayout() const
{
    auto copies = std::make_shared<std::vector<WordVector>>();
    copies->reserve(_wordVectors.size());
    for (const WordVector& stored : _wordVectors)
        copies->push_back(stored.ReturnCopy());
    return WordConnectLayout(nullptr, _crosswordLetters, std::move(copies));
}

void WordConnectConfigurationData::SetWordVectors(std::vector<WordVector> list) { _wordVectors = std::move(list); }

// The grid must not be null. It is read through the member because the parameter is empty after
// the move.
void WordConnectConfigurationData::SetCrosswordLetters(std::shared_ptr<LetterGrid> grid)
{
    _crosswordLetters = std::move(grid);
    _gridWidth = _crosswordLetters->Width();
    _flattenedLetterLayout = CrosswordLetterGrid::Flatten(*_crosswordLetters);
}

// With 120 seconds expected, finishing in 60 evaluates the curve at 0.5; a slower finish than
// expected evaluates it beyond 1. The expected time must not be zero.
float WordConnectConfigurationData::CalculatePoints(float seconds) const
{
    const float normalisedTime = seconds / static_cast<float>(_expectedTimeCompletion);
    return _completionPointTimeCurve.Evaluate(normalisedTime) * static_cast<float>(_maxBonusTimeScore);
}

// The first word earns no streak step, the second one, the third two. Five words make 0+1+2+3+4 =
// 10 steps, so the defaults give 20*10 + 100*5 + 500 = 1200.
int64_t WordConnectConfigurationData::MaximumScore(int64_t wordCount) const
{
    const int64_t streakSteps = wordCount * (wordCount - 1) / 2;
    return _streakScoreIncrement * streakSteps + _scorePerWordFound * wordCount + _maxBonusTimeScore;
}

// Ignores case by lowering both sides. The pointer leads into the stored list and is good only
// until that list is replaced.
const WordVector* WordConnectConfigurationData::FindVector(const std::u16string& word) const
{
    const std::u16string wanted = Engine::Text::ToLower(word);
    for (const WordVector& vector : _wordVectors) {
        if (Engine::Text::ToLower(vector.WordHintPair->Word) == wanted)
            return &vector;
    }
    return nullptr;
}

const WordVector* WordConnectConfigurationData::FindCrossing(const WordVector& vector, GridPosition cell) const
{
    for (const WordVector& other : _wordVectors) {
        if (other.WordHintPair->Word == vector.WordHintPair->Word)
            continue;
        const auto& cells = other.OccupiedPositions;
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            return &other;
    }
    return nullptr;
}

// An unknown word gives false, but letterIndex must lie within the word, as it is not checked.
bool WordConnectConfigurationData::LetterHasOverlap(const std::u16string& word, int letterIndex) const
{
    const WordVector* vector = FindVector(word);
    return vector && FindCrossing(*vector, vector->OccupiedPositions[static_cast<size_t>(letterIndex)]);
}

WordConnectConfigurationData::LetterOverlap WordConnectConfigurationData::GetLetterOverlap(const std::u16string& word,
                                                                                           int letterIndex)
{
    const WordVector* vector = FindVector(word);
    if (!vector)
        return {};
    // Updates the elements in place, so the pointer found above stays valid.
    for (WordVector& stored : _wordVectors)
        stored.CalculatePositions();
    const GridPosition cell = vector->OccupiedPositions[static_cast<size_t>(letterIndex)];
    const WordVector* crossing = FindCrossing(*vector, cell);
    if (!crossing)
        return {};
    const auto& cells = crossing->OccupiedPositions;
    // If the last letter of CAT lies on the first cell of TEA, asking for CAT and 2 gives TEA and
    // 0.
    const auto index = std::find(cells.begin(), cells.end(), cell) - cells.begin();
    return {crossing->WordHintPair->Word, static_cast<int>(index)};
}

}  // namespace Vyn::WordConnect
