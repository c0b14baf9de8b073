/*
 * Pins down the cells a word covers and the neighbouring cells it influences, including their
 * order, for down, across and one-letter words.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <gtest/gtest.h>

namespace Vyn::WordConnect {
namespace {

using Cells = std::vector<GridPosition>;

std::shared_ptr<WordHintPair> Pair(std::u16string word) { return std::make_shared<WordHintPair>(WordHintPair{std::move(word), u""}); }

TEST(WordVectorTest, DownWordOccupiesCellsDownwardAndItsZoneInOrder)
{
    const WordVector down(Pair(u"abc"), GridPosition(2, 5), true);
    EXPECT_EQ(down.OccupiedPositions, (Cells{{2, 5}, {2, 4}, {2, 3}}));
    // Each letter adds its two side cells; the first then adds the cell before the word, here (2,
    // 6), and the last the cell after it, (2, 2).
    EXPECT_EQ(down.InfluencedPositions, (Cells{{1, 5}, {3, 5}, {2, 6}, {1, 4}, {3, 4}, {1, 3}, {3, 3}, {2, 2}}));
}

TEST(WordVectorTest, AcrossWordZoneRunsAboveBelowThenEnds)
{
    const WordVector across(Pair(u"ab"), GridPosition(0, 0), false);
    EXPECT_EQ(across.OccupiedPositions, (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(across.InfluencedPositions, (Cells{{0, 1}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {2, 0}}));
}

TEST(WordVectorTest, OneLetterWordGetsOnlyTheCellBeforeIt)
{
    const WordVector across(Pair(u"a"), GridPosition(0, 0), false);
    EXPECT_EQ(across.InfluencedPositions, (Cells{{0, 1}, {0, -1}, {-1, 0}}));
}

}  // namespace
}  // namespace Vyn::WordConnect
