/*
 * Checks a level for mistakes and returns them as readable messages; an empty list means none were
 * found. Each check reads the level and appends to one shared list without stopping the others, so
 * a single call reports problems of several kinds. The checks cover word placement, crossings, the
 * letter wheel, the time bonus and the stored grid.
 */
#include "LevelValidator.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>

namespace Vyn::WordConnect::Author {
namespace {

std::string Quoted(const std::u16string& word) { return "\"" + Engine::Text::ToUtf8(word) + "\""; }

std::string CellText(GridPosition cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

// Walks the dictionary rather than the layout, so a word left out is noticed. An empty dictionary
// gives one message and the loop then has nothing to do.
void CheckPlacedOnce(const WordConnectConfigurationData& level, std::vector<std::string>& problems)
{
    const auto& pairs = level.DictionaryAsset()->WordHintPairs;
    if (pairs.empty())
        problems.push_back("dictionary " + level.DictionaryAsset()->AssetName + " has no words");
    for (const auto& pair : pairs) {
        const auto& vectors = level.WordVectors();
        // Words are matched by their text, not by which pair object the vector points to.
        const auto count = std::count_if(vectors.begin(), vectors.end(), [&](const WordVector& v) { return v.WordHintPair->Word == pair->Word; });
        if (count == 0)
            problems.push_back("word " + Quoted(pair->Word) + " is not placed");
        else if (count > 1)
            problems.push_back("word " + Quoted(pair->Word) + " is placed " + std::to_string(count) + " times");
    }
}

// The position of `cell` among the occupied cells is also the letter's index in the word. For CAT
// on (2, 0), (3, 0) and (4, 0), cell (3, 0) is index 1 and gives A. The cell must belong to the
// vector, otherwise the index would run past the last letter.
char16_t LetterAt(const WordVector& vector, GridPosition cell)
{
    const auto& cells = vector.OccupiedPositions;
    return vector.WordHintPair->Word[static_cast<size_t>(std::find(cells.begin(), cells.end(), cell) - cells.begin())];
}

// Keeps the order of a's cells; the result is empty when the words do not meet.
std::vector<GridPosition> SharedCells(const WordVector& a, const WordVector& b)
{
    std::vector<GridPosition> shared;
    for (GridPosition cell : a.OccupiedPositions) {
        if (std::find(b.OccupiedPositions.begin(), b.OccupiedPositions.end(), cell) != b.OccupiedPositions.end())
            shared.push_back(cell);
    }
    return shared;
}

// Two words may only cross at right angles, on one cell holding the same letter.
void CheckPair(const WordVector& a, const WordVector& b, std::vector<std::string>& problems)
{
    const std::string names = "words " + Quoted(a.WordHintPair->Word) + " and " + Quoted(b.WordHintPair->Word);
    const std::vector<GridPosition> shared = SharedCells(a, b);
    if (shared.empty()) {
        // Words without a common cell can still lie too close together. CheckForOverlap is asked
        // from both sides, and one yes is enough.
        if (a.CheckForOverlap(b) || b.CheckForOverlap(a))
            problems.push_back(names + " touch");
        return;
    }
    // Words in the same direction may not share even one cell, so their letters are not compared.
    if (a.IsDown == b.IsDown) {
        problems.push_back(names + " overlap along the same line");
        return;
    }
    // Straight words at right angles share at most one cell, so the first one is enough.
    const char16_t first = LetterAt(a, shared.front());
    const char16_t second = LetterAt(b, shared.front());
    // Letter case is ignored, so "a" crossing "A" is accepted.
    if (!Engine::Text::EqualsIgnoreCase(std::u16string(1, first), std::u16string(1, second)))
        problems.push_back(names + " cross at " + CellText(shared.front()) + " with different letters "
                           + Quoted(std::u16string(1, first)) + " and " + Quoted(std::u16string(1, second)));
}

void CheckCrossings(const WordConnectConfigurationData& level, std::vector<std::string>& problems)
{
    const auto& vectors = level.WordVectors();
    for (size_t i = 0; i < vectors.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a word with itself: three
        // words give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < vectors.size(); ++j)
            CheckPair(vectors[i], vectors[j], problems);
    }
}

// The wheel's letters are derived from the placed words, not the whole dictionary, using the
// game's own function. A level without placed words is therefore likely to be reported here as
// well.
void CheckWheel(const WordConnectConfigurationData& level, std::vector<std::string>& problems)
{
    std::vector<std::u16string> words;
    for (const WordVector& vector : level.WordVectors())
        words.push_back(vector.WordHintPair->Word);
    const size_t letters = WordConnectManager::GetAllLettersFromWords(words).size();
    if (letters < 2)
        problems.push_back("the wheel has " + std::to_string(letters) + " letters; it needs at least 2");
}

void CheckTimeBonus(const WordConnectConfigurationData& level, std::vector<std::string>& problems)
{
    if (level.ExpectedTimeCompletion() <= 0)
        problems.push_back("ExpectedTimeCompletion must be greater than 0");
    if (level.CompletionPointTimeCurve().empty())
        problems.push_back("CompletionPointTimeCurve has no keys");
}

void CheckStoredGrid(const WordConnectConfigurationData& level, std::vector<std::string>& problems)
{
    // The grid is rebuilt from the word vectors and compared with the stored copy, which catches a
    // level whose vectors were edited without updating its grid.
    const LetterGrid grid = CrosswordLetterGrid::Build(level.WordVectors());
    if (level.GridWidth() != grid.Width() || level.FlattenedLetterLayout() != CrosswordLetterGrid::Flatten(grid))
        problems.push_back("GridWidth and FlattenedLetterLayout do not match the word vectors");
}

}  // namespace

std::vector<std::string> LevelValidator::Problems(const WordConnectConfigurationData& level)
{
    std::vector<std::string> problems;
    // The order of these calls is the order of the messages.
    CheckPlacedOnce(level, problems);
    CheckCrossings(level, problems);
    CheckWheel(level, problems);
    CheckTimeBonus(level, problems);
    CheckStoredGrid(level, problems);
    return problems;
}

}  // namespace Vyn::WordConnect::Author
