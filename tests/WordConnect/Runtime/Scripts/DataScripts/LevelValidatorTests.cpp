/*
 * Runs the level validator on one sound level and on a table of levels with a known fault each.
 * Every level is first built complete, with a dictionary and letter grid that agree with its
 * words. A case then breaks it through its layout or through a change made afterwards, and the
 * expected problem is looked up among those reported.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"
#include "WordConnect/Runtime/Scripts/Support/TestLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Problem = LevelValidator::Problem;

// A level as the authoring tool writes it: its dictionary holds exactly the placed words and its
// stored letter grid matches them.
std::shared_ptr<WordConnectConfigurationData> AuthoredLevel(const std::vector<Placement>& placements)
{
    auto level = Level(placements, 1.0f);
    auto dictionary = std::make_shared<WordHintDictionary>();
    dictionary->AssetName = "test";
    for (const WordVector& vector : level->WordVectors())
        dictionary->WordHintPairs.push_back(vector.WordHintPair);
    level->SetDictionaryAsset(dictionary);
    // Built from the vectors set above, so this has to be repeated if they change; otherwise the
    // validator sees a grid that doesn't match its words.
    level->SetCrosswordLetters(std::make_shared<LetterGrid>(CrosswordLetterGrid::Build(level->WordVectors())));
    return level;
}

TEST(LevelValidatorTest, AnAuthoredLevelHasNoProblem)
{
    EXPECT_EQ(LevelValidator::Problems(*AuthoredLevel(CartTaTo())), std::vector<Problem>{});
    // Ten letters is the most the wheel lays out: its buttons are then 80 units, the smallest kept.
    EXPECT_EQ(LetterWheelLayout::MaxLetters(), 10);
    // Ten different letters need ten buttons, exactly the limit; the eleven of "abcdefghijk" below
    // go over it.
    EXPECT_EQ(LevelValidator::Problems(*AuthoredLevel({{u"abcdefghij", {0, 0}, false}})), std::vector<Problem>{});
}

TEST(LevelValidatorTest, EachFaultIsNamedByItsField)
{
    using Change = std::function<void(WordConnectConfigurationData&)>;
    struct Case {
        std::vector<Placement> layout;
        Change change;
        // Field and text must match exactly, numbers included. The score total 18000560, for
        // example, is 3 words at 6000000 each, a streak bonus of 20 + 40 and a full time bonus of
        // 500.
        Problem expected;
    };
    // For cases whose fault already lies in the layout.
    const Change none = [](WordConnectConfigurationData&) {};
    // Across words run towards larger x, down words towards smaller y. So "ta" from (1, 1) has its
    // a at (1, 0), on the a of "cart", while "to" from there puts an o on it. "at" from (1, 0) is
    // a third word on that cell. "on" from (4, 0) shares no cell but stands right after the t at
    // (3, 0). With "tea" at y = -150 and the t of "ta" at y = 1, the rows number 1 + 150 + 1 =
    // 152, and "cart" gives the 4 columns.
    const std::vector<Case> cases{
        {{{u"cart", {0, 0}, false}, {u"a", {1, 2}, true}}, none,
         {"WordVectors[1].Word", "\"a\" has 1 letter; a word needs at least 2"}},
        {{{u"abcdefghijk", {0, 0}, false}}, none, {"WordVectors", "the wheel needs 11 letters; it lays out at most 10"}},
        {{{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}, {u"tea", {8, 8}, false}}, none,
         {"WordVectors[2]", "\"tea\" is not joined to the crossword of \"cart\" (WordVectors[0])"}},
        {{{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}, {u"tea", {0, -150}, false}}, none,
         {"WordVectors", "the crossword spans 4 x 152 cells; it may span at most 100 each way"}},
        {{{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}, {u"at", {1, 0}, true}}, none,
         {"WordVectors[2]", "claims cell (1, 0), which \"cart\" (WordVectors[0]) and \"ta\" (WordVectors[1]) already share"}},
        {{{u"cart", {0, 0}, false}, {u"art", {1, 0}, false}}, none,
         {"WordVectors[1]", "\"art\" runs along \"cart\" (WordVectors[0]) over cell (1, 0)"}},
        {{{u"cart", {0, 0}, false}, {u"to", {1, 1}, true}}, none,
         {"WordVectors[1]", "\"to\" crosses \"cart\" (WordVectors[0]) at (1, 0) with a different letter: \"o\" against \"a\""}},
        {{{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}, {u"on", {4, 0}, true}}, none,
         {"WordVectors[2]", "\"on\" touches \"cart\" (WordVectors[0])"}},
        {CartTaTo(), [](auto& level) { level.SetLetterHintsAvailable(-1); },
         {"LetterHintsAvailable", "must be between 0 and 99 (is -1)"}},
        {CartTaTo(), [](auto& level) { level.SetWordHintsAvailable(100); }, {"WordHintsAvailable", "must be between 0 and 99 (is 100)"}},
        {CartTaTo(), [](auto& level) { level.SetExpectedTimeCompletion(0); },
         {"ExpectedTimeCompletion", "must be between 1 and 86400 (is 0)"}},
        {CartTaTo(), [](auto& level) { level.SetStreakScoreIncrement(-20); },
         {"StreakScoreIncrement", "must be between 0 and 16777216 (is -20)"}},
        {CartTaTo(), [](auto& level) { level.SetScorePerWordFound(6'000'000); },
         {"ScorePerWordFound, StreakScoreIncrement, MaxBonusTimeScore",
          "give 3 words a maximum score of 18000560; it must not exceed 16777216"}},
        {CartTaTo(), [](auto& level) { level.SetCompletionPointTimeCurve(Engine::AnimationCurve({{0, 1, 0, 0}, {1, 1.5f, 0, 0}})); },
         {"CompletionPointTimeCurve.Keys[1].Value", "must be between 0 and 1 (is 1.5)"}},
        {CartTaTo(), [](auto& level) { level.SetCompletionPointTimeCurve({}); }, {"CompletionPointTimeCurve", "has no keys"}},
        {CartTaTo(), [](auto& level) { level.SetSavedLetterLayout(4, {}); },
         {"GridWidth, FlattenedLetterLayout", "do not match the word vectors"}},
        {CartTaTo(), [](auto& level) { level.SetWordVectors({}); }, {"WordVectors", "no crossword layout is stored"}},
        {CartTaTo(), [](auto& level) { level.DictionaryAsset()->WordHintPairs.push_back(Pair(u"cat")); },
         {"WordVectors", "word \"cat\" of dictionary test is not placed"}},
    };
    for (const Case& test : cases) {
        const auto level = AuthoredLevel(test.layout);
        // Applied after the dictionary and grid were built, so a change to one part leaves the
        // others as they were.
        test.change(*level);
        const std::vector<Problem> problems = LevelValidator::Problems(*level);
        // Looks for the problem anywhere in the list, since a level may have several: the far
        // "tea" is both too distant and not joined to the rest.
        EXPECT_NE(std::find(problems.begin(), problems.end(), test.expected), problems.end())
            << test.expected.Describe() << "\nwas not among the " << problems.size() << " problems, the first being\n"
            << (problems.empty() ? std::string("none") : problems.front().Describe());
    }
}

}  // namespace
}  // namespace Vyn::WordConnect
