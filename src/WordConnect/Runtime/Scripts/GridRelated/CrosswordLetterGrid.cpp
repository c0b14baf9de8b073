/*
 * Draws placed words into a character grid fitted to their cells and flattens that grid into
 * strings. BoundsOf gives the size and the shift from layout positions to grid cells, which Build
 * applies to each word's letters and then to its influence zone.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"

#include <algorithm>
#include <climits>

namespace Vyn::WordConnect {
namespace {

void WriteLetters(const WordVector& vector, GridPosition offset, LetterGrid& letters, Grid2D<char>& occupied)
{
    for (size_t i = 0; i < vector.OccupiedPositions.size(); ++i) {
        const GridPosition cell = vector.OccupiedPositions[i] + offset;
        // The separate occupied grid tells a letter from a '$': a later word may write over an
        // earlier word's '$' but not over its letter.
        if (occupied.At(cell.x, cell.y))
            continue;
        occupied.At(cell.x, cell.y) = 1;
        letters.At(cell.x, cell.y) = vector.WordHintPair->Word[i];
    }
}

void MarkInfluence(const WordVector& vector, GridPosition offset, LetterGrid& letters)
{
    for (GridPosition position : vector.InfluencedPositions) {
        const GridPosition cell = position + offset;
        // Influenced cells can lie outside the grid, because the bounds cover occupied cells only.
        if (letters.Contains(cell.x, cell.y) && letters.At(cell.x, cell.y) == u'\0')
            letters.At(cell.x, cell.y) = u'$';
    }
}

}  // namespace

CrosswordLetterGrid::Bounds CrosswordLetterGrid::BoundsOf(const std::vector<WordVector>& wordVectors)
{
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const WordVector& vector : wordVectors) {
        for (GridPosition cell : vector.OccupiedPositions) {
            minX = std::min(minX, cell.x);
            maxX = std::max(maxX, cell.x);
            minY = std::min(minY, cell.y);
            maxY = std::max(maxY, cell.y);
        }
    }
    // Without any occupied cell the extremes stay inverted, and the result is a 0 x 0 box.
    if (minX > maxX)
        return {};
    // For x from -2 to 4 the width is 7 and the offset 2, so -2 lands in column 0 and 4 in column
    // 6.
    return {maxX - minX + 1, maxY - minY + 1, GridPosition(-minX, -minY)};
}

LetterGrid CrosswordLetterGrid::Build(const std::vector<WordVector>& wordVectors)
{
    const Bounds bounds = BoundsOf(wordVectors);
    LetterGrid letters = AbstractedCrosswordAlgorithm::GetEmptyCharacterLayout(GridPosition(bounds.width, bounds.height));
    Grid2D<char> occupied(bounds.width, bounds.height, 0);
    for (const WordVector& vector : wordVectors) {
        WriteLetters(vector, bounds.offset, letters, occupied);
        MarkInfluence(vector, bounds.offset, letters);
    }
    return letters;
}

std::vector<std::u16string> CrosswordLetterGrid::Flatten(const LetterGrid& letters)
{
    std::vector<std::u16string> cells;
    cells.reserve(static_cast<size_t>(letters.Width()) * static_cast<size_t>(letters.Height()));
    // Cell (x, y) lands at index (height - 1 - y) * width + x: in a 3 x 2 grid, (2, 0) becomes
    // entry 5. An empty cell still gives a string of length one, holding u'\0'.
    for (int y = letters.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < letters.Width(); ++x)
            cells.emplace_back(1, letters.At(x, y));
    }
    return cells;
}

}  // namespace Vyn::WordConnect
