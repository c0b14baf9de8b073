/*
 * Checks what a level works out from its words: which letters cross, how the letter grid is
 * stored, what a layout copy shares with the level, and how time turns into points. Levels are
 * built in memory from word, origin and direction. A word lying across runs towards greater x and
 * a word going down towards smaller y, so the top row is the one with the greatest y.
 */
#include "TestLevel.h"

#include <gtest/gtest.h>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Overlap = WordConnectConfigurationData::LetterOverlap;

// abc across at (0, 0); xbz down with its b on (1, 0); pq elsewhere, crossing nothing.
std::shared_ptr<WordConnectConfigurationData> Crossing()
{
    return Level({{u"abc", {0, 0}, false}, {u"xbz", {1, 1}, true}, {u"pq", {5, 5}, false}});
}

// The answer names the other word and the index within that word. b has index 1 in both abc and
// xbz, so the two lookups mirror each other.
TEST(ConfigurationDataTest, CrossingLetterIsFoundFromBothSides)
{
    auto level = Crossing();
    EXPECT_TRUE(level->LetterHasOverlap(u"abc", 1));
    EXPECT_TRUE(level->LetterHasOverlap(u"xbz", 1));
    EXPECT_EQ(level->GetLetterOverlap(u"abc", 1), (Overlap{u"xbz", 1}));
    EXPECT_EQ(level->GetLetterOverlap(u"xbz", 1), (Overlap{u"abc", 1}));
}

// Covers letters of crossing words that lie off the crossing, and a word that crosses nothing. The
// lookup then gives a default LetterOverlap.
TEST(ConfigurationDataTest, UnsharedLetterHasNoOverlap)
{
    auto level = Crossing();
    for (const auto& [word, index] : std::vector<std::pair<std::u16string, int>>{{u"abc", 0}, {u"abc", 2}, {u"xbz", 0}, {u"pq", 1}}) {
        EXPECT_FALSE(level->LetterHasOverlap(word, index)) << index;
        EXPECT_EQ(level->GetLetterOverlap(word, index), Overlap{}) << index;
    }
}

TEST(ConfigurationDataTest, LookupIgnoresCaseButTheSameTextSkipDoesNot)
{
    // Two vectors on the same cells whose texts differ only in case: the lookup finds the first
    // for either spelling, and the second is not skipped, so it is the crossing word.
    auto level = Level({{u"Ab", {0, 0}, false}, {u"ab", {0, 0}, false}});
    // If the skip ignored case as well, both vectors would be passed over and no overlap would be
    // found.
    EXPECT_TRUE(level->LetterHasOverlap(u"AB", 0));
    EXPECT_EQ(level->GetLetterOverlap(u"aB", 1), (Overlap{u"ab", 1}));
}

TEST(ConfigurationDataTest, FlattenedGridRunsFromTheTopRowDown)
{
    WordConnectConfigurationData level;
    auto grid = std::make_shared<LetterGrid>(3, 2);
    // The length is given because the zero letter in the middle would otherwise end the string
    // after c.
    const std::u16string bottom = u"ab$", top(u"c\0d", 3);
    for (int x = 0; x < 3; ++x) {
        grid->At(x, 0) = bottom[static_cast<size_t>(x)];
        grid->At(x, 1) = top[static_cast<size_t>(x)];
    }
    level.SetCrosswordLetters(grid);
    EXPECT_EQ(level.GridWidth(), 3);
    // The row at y = 1 comes first, then the row at y = 0. The zero letter is kept as a string of
    // length one and does not become an empty string.
    EXPECT_EQ(level.FlattenedLetterLayout(), (std::vector<std::u16string>{u"c", std::u16string(1, u'\0'), u"d", u"a", u"b", u"$"}));
    // The same grid object comes back, not a rebuilt one.
    EXPECT_EQ(level.CrosswordLetters(), grid);
}

// Emptying the cells in the first copy must leave the second copy and the level as they were. The
// word and hint pair is the exception: copies point to the level's own object.
TEST(ConfigurationDataTest, ReturnLayoutCopiesVectorsAndRecomputesTheirCells)
{
    auto level = Crossing();
    const WordConnectLayout first = level->ReturnLayout();
    const WordConnectLayout second = level->ReturnLayout();
    ASSERT_EQ(first.WordVectors()->size(), 3u);
    EXPECT_NE(first.WordVectors(), second.WordVectors());
    (*first.WordVectors())[0].OccupiedPositions.clear();
    EXPECT_EQ((*second.WordVectors())[0].OccupiedPositions.size(), 3u);
    EXPECT_EQ(level->WordVectors()[0].OccupiedPositions.size(), 3u);
    EXPECT_EQ((*first.WordVectors())[1].WordHintPair, level->WordVectors()[1].WordHintPair);
    EXPECT_EQ(first.GridTiles(), nullptr);
}

TEST(ConfigurationDataTest, TimeBonusFollowsTheCurveOverNormalisedTime)
{
    auto level = Level({{u"ab", {0, 0}, false}});
    level->SetCompletionPointTimeCurve(Engine::AnimationCurve({{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}));
    level->SetExpectedTimeCompletion(60);
    EXPECT_FLOAT_EQ(level->CalculatePoints(0.0f), 500.0f);
    // 30 of 60 seconds is time 0.5, where the curve stands at 0.5, and half of the full 500 is
    // 250.
    EXPECT_FLOAT_EQ(level->CalculatePoints(30.0f), 250.0f);
    // 600 of 60 seconds is time 10, far beyond the last key at 1.
    EXPECT_FLOAT_EQ(level->CalculatePoints(600.0f), 0.0f);  // held past the last key
    EXPECT_EQ(level->MaximumScore(4), 1020);
}

}  // namespace
}  // namespace Vyn::WordConnect
