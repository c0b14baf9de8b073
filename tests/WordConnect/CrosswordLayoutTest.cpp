/*
 * Tests how a crossword is laid out and turned into a grid of letters. The search for a single
 * word is checked on small hand-made grids with known answers. Whole layouts from random
 * dictionaries are then compared, word by word, with a plain search written out here, which relies
 * on the layout listing its words in the order they were placed. Random choices come from
 * generators with fixed seeds, so runs can be repeated and two runs with one seed can be compared.
 */
#include "TestLevel.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/RandomGenerator.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;

// Makes a separate pair for each word, so equal texts still count as different entries.
WordHintDictionary Dictionary(const std::vector<std::u16string>& words)
{
    WordHintDictionary dictionary;
    for (const std::u16string& word : words)
        dictionary.WordHintPairs.push_back(Pair(word));
    return dictionary;
}

char16_t Upper(char16_t letter) { return Engine::Text::ToUpper(std::u16string(1, letter))[0]; }

// The placement rule read literally: the first crossing, in search order, that no placed word
// other than the crossed one objects to.
std::optional<WordVector> FirstPlacementByTheRules(const std::shared_ptr<WordHintPair>& pair, const std::vector<WordVector>& grid)
{
    const std::u16string& word = pair->Word;
    // The nesting is the search order: placed words from first to last, then the letters of the
    // crossed word, then the letters of the new one. Swapping the loops would make another
    // crossing the first.
    for (size_t p = 0; p < grid.size(); ++p) {
        const WordVector& crossed = grid[p];
        for (size_t i = 0; i < crossed.OccupiedPositions.size(); ++i) {
            for (int j = 0; j < static_cast<int>(word.size()); ++j) {
                if (Upper(crossed.WordHintPair->Word[i]) != Upper(word[static_cast<size_t>(j)]))
                    continue;
                const GridPosition c = crossed.OccupiedPositions[i];
                // Moves the origin back by j so that letter j lands on c, and turns the word at
                // right angles to the crossed one. For xb through the b of abc at (1, 0), j is 1
                // and the word goes down from (1, 1).
                const WordVector candidate(pair, crossed.IsDown ? c + GridPosition(-j, 0) : c + GridPosition(0, j), !crossed.IsDown);
                bool rejected = false;
                // The crossed word is left out because it shares a cell with the candidate and
                // would reject every one.
                for (size_t q = 0; q < grid.size(); ++q)
                    rejected = rejected || (q != p && grid[q].CheckForOverlap(candidate));
                if (!rejected)
                    return candidate;
            }
        }
    }
    return std::nullopt;
}

// expected holds the origin and whether the word goes down; no value means that no place may be
// found.
struct SearchCase {
    const char* name;
    std::vector<Placement> grid;
    std::u16string word;
    std::optional<std::pair<GridPosition, bool>> expected;
};

// In the third case cyb runs down from (2, 0). Putting bq down through the b of abc would set q on
// (1, -1), beside the y on (2, -1). The search moves on to the b of cyb at (2, -2) and lays bq
// across from there.
TEST(PlacementSearchTest, FindsTheFirstCrossingThatTouchesNoOtherWord)
{
    // In the fourth case cx has two tries. Through the c of abc its x falls on (2, -1), just
    // before xq; through the x of xq its c falls on (3, 0), just after abc. In the fifth, bqy
    // reaches the y of xyz at (1, -2), and crossing two words is refused even though the letters
    // agree.
    const std::vector<SearchCase> cases{
        {"first match, down through b", {{u"abc", {0, 0}, false}}, u"bx", std::pair(GridPosition(1, 0), true)},
        {"letters match in any case", {{u"ABC", {0, 0}, false}}, u"xb", std::pair(GridPosition(1, 1), true)},
        {"beside a third word, so across its b instead",
         {{u"abc", {0, 0}, false}, {u"cyb", {2, 0}, true}}, u"bq", std::pair(GridPosition(2, -2), false)},
        {"before one word's start and after another's end", {{u"abc", {0, 0}, false}, {u"xq", {3, -1}, false}}, u"cx", std::nullopt},
        {"would cross a second word at a matching letter", {{u"abc", {0, 0}, false}, {u"xyz", {0, -2}, false}}, u"bqy", std::nullopt},
        {"no shared letter", {{u"abc", {0, 0}, false}}, u"xyz", std::nullopt},
    };
    for (const SearchCase& test : cases) {
        const std::vector<WordVector> grid = Vectors(test.grid);
        const WordVector found = AbstractedCrosswordAlgorithm::GetValidWordVector(Pair(test.word), grid);
        if (!test.expected) {
            // A vector without a pair is how the search says that it found no place.
            EXPECT_EQ(found.WordHintPair, nullptr) << test.name;
            continue;
        }
        ASSERT_NE(found.WordHintPair, nullptr) << test.name;
        EXPECT_EQ(found.OriginPosition, test.expected->first) << test.name;
        EXPECT_EQ(found.IsDown, test.expected->second) << test.name;
        EXPECT_EQ(found.OccupiedPositions.size(), test.word.size()) << test.name;
    }
}

TEST(CrosswordLayoutTest, OneWordLiesAtTheOriginEitherWay)
{
    std::set<bool> directions;
    // The direction of the first word depends on the seed, so sixteen seeds are tried and both
    // directions must turn up among them.
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        Engine::RandomGenerator random(seed);
        const auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(Dictionary({u"anh"}), false, random);
        ASSERT_EQ(layout.size(), 1u);
        EXPECT_EQ(layout[0].OriginPosition, GridPosition(0, 0));
        directions.insert(layout[0].IsDown);
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST(CrosswordLayoutTest, WordWithoutACommonLetterIsExcludedAfterTenCycles)
{
    Engine::LogCapture log;
    Engine::RandomGenerator random(3);
    const auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(Dictionary({u"abc", u"xyz"}), true, random);
    ASSERT_EQ(layout.size(), 1u);
    // Which word is placed first is up to the generator, so the expected lines are built from the
    // result.
    const std::string placed = Engine::Text::ToUtf8(layout[0].WordHintPair->Word);
    const std::string excluded = placed == "abc" ? "xyz" : "abc";
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : log.Entries())
        lines.push_back(entry.message);
    // The order lists placed words alone; the excluded word follows under its own heading.
    EXPECT_EQ(lines, (std::vector<std::string>{"Order of words:", "0. " + placed, "Excluded 1 words after 10 failure cycles:", excluded}));
}

TEST(CrosswordLayoutTest, RejectsADictionaryWithoutWordsOrWithAPairTwice)
{
    WordHintDictionary twice = Dictionary({u"anh"});
    // Adds the same pair object again, not another pair with the same text.
    twice.WordHintPairs.push_back(twice.WordHintPairs.front());
    Engine::RandomGenerator random(1);
    EXPECT_THROW(AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(WordHintDictionary(), false, random), std::invalid_argument);
    EXPECT_THROW(AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(twice, false, random), std::invalid_argument);
}

// Random dictionaries over a small alphabet, so that words share letters and collide often.
std::vector<std::u16string> RandomWords(std::mt19937& random)
{
    // The highest letter index must match the six letters of the alphabet below; the two have to
    // be changed together.
    std::uniform_int_distribution<int> count(2, 12), length(1, 7), letter(0, 5);
    const std::u16string alphabet = u"aAbcdđ";
    // a and A count as the same letter when words cross, so having both tests matching across
    // case. Words may repeat, as nothing here filters them.
    std::vector<std::u16string> words(static_cast<size_t>(count(random)));
    for (std::u16string& word : words) {
        for (int i = length(random); i > 0; --i)
            word.push_back(alphabet[static_cast<size_t>(letter(random))]);
    }
    return words;
}

// When word k was placed, the grid held exactly the words listed before it. Cutting the layout off
// at k therefore restores what the search saw, and the plain search must pick the same origin and
// direction.
TEST(CrosswordLayoutTest, EveryPlacedWordIsTheFirstValidCrossingOfThoseBeforeIt)
{
    // Made once outside the loop, so each seed meets a new dictionary.
    std::mt19937 random(11);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const WordHintDictionary dictionary = Dictionary(RandomWords(random));
        Engine::RandomGenerator first(seed);
        const auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, false, first);
        // A generator moves on as it is used, so repeating the layout takes a new one with the
        // same seed.
        Engine::RandomGenerator second(seed);
        const auto again = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, false, second);
        ASSERT_FALSE(layout.empty());
        // The sizes must agree before again[k] can be read in the loop below.
        ASSERT_EQ(layout.size(), again.size()) << seed;
        EXPECT_EQ(layout[0].OriginPosition, GridPosition(0, 0));
        for (size_t k = 1; k < layout.size(); ++k) {
            const std::vector<WordVector> before(layout.begin(), layout.begin() + static_cast<std::ptrdiff_t>(k));
            const auto expected = FirstPlacementByTheRules(layout[k].WordHintPair, before);
            ASSERT_TRUE(expected.has_value()) << "seed " << seed << " word " << k;
            EXPECT_EQ(layout[k].OriginPosition, expected->OriginPosition) << "seed " << seed << " word " << k;
            EXPECT_EQ(layout[k].IsDown, expected->IsDown) << "seed " << seed << " word " << k;
            EXPECT_EQ(layout[k].OriginPosition, again[k].OriginPosition);
            EXPECT_EQ(layout[k].WordHintPair, again[k].WordHintPair);
        }
    }
}

// aBc fills (0, 0) to (2, 0) and bx goes down from (1, 0), so its x lies on (1, -1). The box is 3
// by 2, and its lowest row becomes row 0 of the grid.
TEST(CrosswordLetterGridTest, LettersOverTheBoundingBoxWithZoneMarks)
{
    const auto layout = Vectors({{u"aBc", {0, 0}, false}, {u"bx", {1, 0}, true}});
    const LetterGrid grid = CrosswordLetterGrid::Build(layout);
    ASSERT_EQ(grid.Width(), 3);
    ASSERT_EQ(grid.Height(), 2);
    const std::u16string bottom{grid.At(0, 0), grid.At(1, 0), grid.At(2, 0)};
    const std::u16string top{grid.At(0, 1), grid.At(1, 1), grid.At(2, 1)};
    EXPECT_EQ(top, u"aBc");  // the crossing keeps the letter of the word placed first
    // Cells of the box that no word covers are marked with $.
    EXPECT_EQ(bottom, u"$x$");
    // The last value is the shift from layout to grid: x on (1, -1) plus (0, 1) gives grid cell
    // (1, 0).
    EXPECT_EQ(CrosswordLetterGrid::BoundsOf(layout), (CrosswordLetterGrid::Bounds{3, 2, GridPosition(0, 1)}));
    // An empty character layout is filled with zero letters, unlike the $ marks of a built grid.
    EXPECT_EQ(AbstractedCrosswordAlgorithm::GetEmptyCharacterLayout(GridPosition(2, 3)), LetterGrid(2, 3, u'\0'));
}

}  // namespace
}  // namespace Vyn::WordConnect
