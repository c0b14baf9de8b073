/*
 * Works out which grid cells a placed word covers and which cells beside it are barred, then tests
 * a second word against both lists. The constructor derives the lists from the pair, origin and
 * direction. After a change to one of these public fields CalculatePositions must run again,
 * because the overlap test reads the stored lists.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

// An empty list on either side gives false, so a vector without a pair blocks nothing.
bool ContainsAny(const std::vector<GridPosition>& cells, const std::vector<GridPosition>& candidates)
{
    return std::any_of(cells.begin(), cells.end(), [&](GridPosition cell) {
        return std::find(candidates.begin(), candidates.end(), cell) != candidates.end();
    });
}

}  // namespace

WordVector::WordVector(std::shared_ptr<Vyn::WordConnect::WordHintPair> wordHintPair, GridPosition originPosition, bool isDown)
    : OriginPosition(originPosition), IsDown(isDown), WordHintPair(std::move(wordHintPair))
{
    CalculatePositions();
}

// Derives the cell lists anew rather than copying them; both vectors share one pair.
WordVector WordVector::ReturnCopy() const { return WordVector(WordHintPair, OriginPosition, IsDown); }

void WordVector::CalculatePositions()
{
    // The influenced cells are built from the occupied ones, so this order matters.
    CalculateOccupiedPositions();
    CalculateInfluencedPositions();
}

void WordVector::CalculateOccupiedPositions()
{
    OccupiedPositions.clear();
    if (!WordHintPair)
        return;
    const GridPosition step = IsDown ? GridPosition::down() : GridPosition::right();
    const int length = static_cast<int>(WordHintPair->Word.size());
    OccupiedPositions.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        OccupiedPositions.push_back(OriginPosition + step * i);
}

void WordVector::CalculateInfluencedPositions()
{
    InfluencedPositions.clear();
    const GridPosition firstSide = IsDown ? GridPosition::left() : GridPosition::up();
    const GridPosition secondSide = IsDown ? GridPosition::right() : GridPosition::down();
    const GridPosition before = IsDown ? GridPosition::up() : GridPosition::left();
    const GridPosition after = IsDown ? GridPosition::down() : GridPosition::right();
    // The guard keeps size() - 1 from wrapping round on an empty list.
    const size_t last = OccupiedPositions.empty() ? 0 : OccupiedPositions.size() - 1;
    InfluencedPositions.reserve(OccupiedPositions.size() * 2 + 2);
    // Three letters give six side cells plus one before and one after, eight in all; cells that
    // touch the word only at a corner are left out.
    for (size_t i = 0; i < OccupiedPositions.size(); ++i) {
        const GridPosition cell = OccupiedPositions[i];
        InfluencedPositions.push_back(cell + firstSide);
        InfluencedPositions.push_back(cell + secondSide);
        if (i == 0)
            InfluencedPositions.push_back(cell + before);
        else if (i == last)
            InfluencedPositions.push_back(cell + after);
    }
}

// A shared cell counts as overlap even where both words have the same letter there.
bool WordVector::CheckForOverlap(const WordVector& givenWordVector) const
{
    return ContainsAny(InfluencedPositions, givenWordVector.OccupiedPositions)
        || ContainsAny(OccupiedPositions, givenWordVector.OccupiedPositions);
}

}  // namespace Vyn::WordConnect
