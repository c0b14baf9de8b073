/*
 * Ties the limits computed from a level alone to the game's own scoring: the highest score is
 * compared with a real playthrough and with hand-worked sums, and the shortest time with a table
 * of word lengths. In the playthrough the finish listener is attached before the game starts, and
 * the answers are then spelled in order until the level ends by itself.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "WordConnect/Daily/DailyPuzzle.h"
#include "WordConnect/Daily/DailyScoreLimits.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"
#include "WordConnect/TestLevel.h"
#include "WordConnect/WheelSpelling.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vyn::WordConnect::Daily {
namespace {

using namespace Testing;

// Every answer spelled in one streak before any time passes: the most the game's scoring gives.
TEST(DailyScoreLimitsTest, MaxScoreIsWhatAPerfectInstantPlayScores)
{
    const DailyPuzzle puzzle = DailyPuzzle::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
    for (const std::string day : {"2027-01-01", "2027-01-02", "2027-01-03"}) {
        Engine::TestHost host;
        auto* manager = Engine::GameObject::Create("Game")->AddComponent<WordConnectManager>();
        std::vector<WordConnectResult> results;
        manager->Finish.Subscribe([&](WordConnectResult result) { results.push_back(result); });
        const auto level = puzzle.Generate(*DailyDate::Parse(day));
        manager->StartGame(level);
        // The host is never stepped between words, so no game time passes and the full time bonus
        // remains.
        for (const WordVector& vector : level->WordVectors())
            SpellOnWheel(*manager, vector.WordHintPair->Word);
        ASSERT_EQ(results.size(), 1u) << day;
        EXPECT_EQ(results[0].displayScore, static_cast<float>(DailyScoreLimits::MaxScore(*level))) << day;
        EXPECT_EQ(results[0].finalScore, 1.0f) << day;
    }
}

TEST(DailyScoreLimitsTest, MaxScoreCountsWordsTheStreakAndTheFullTimeBonus)
{
    auto level = Level(CartTaTo());
    // Three words at 100, then a streak bonus of 20 for the second and 40 for the third, and the
    // 500 time bonus: 860 in all.
    EXPECT_EQ(DailyScoreLimits::MaxScore(*level), 3 * 100 + (1 + 2) * 20 + 500);
    level->SetScorePerWordFound(7);
    level->SetStreakScoreIncrement(0);
    level->SetMaxBonusTimeScore(0);
    // With the streak and time bonuses at zero only the words count: 3 * 7 = 21.
    EXPECT_EQ(DailyScoreLimits::MaxScore(*level), 21);
}

TEST(DailyScoreLimitsTest, MinimumSecondsAllowsAFixedTimePerAnswerLetterRoundedDown)
{
    struct Case {
        std::vector<Placement> words;
        int seconds;
    };
    // Each letter allows 0.15 s, and the total is rounded down once, not word by word: 20 letters
    // give exactly 3 s, 19 give 2.85 s and so 2. The Vietnamese row has 7 + 5 + 6 = 18 letters,
    // 2.7 s; counting its 24 UTF-8 bytes instead would give 3.6 s and the wrong answer 3.
    const std::vector<Case> cases{
        {{}, 0},
        {{{u"ab", {0, 0}, false}}, 0},                                                                     // 0.3 s
        {{{u"abcdefg", {0, 0}, false}}, 1},                                                                // 1.05 s
        {{{u"abcde", {0, 0}, false}, {u"fghij", {0, 2}, false}, {u"klmnopqrst", {0, 4}, false}}, 3},       // 3.0 s
        {{{u"abcde", {0, 0}, false}, {u"fghij", {0, 2}, false}, {u"klmnopqrs", {0, 4}, false}}, 2},        // 2.85 s
        {{{u"nghiêng", {0, 0}, false}, {u"người", {0, 2}, false}, {u"thương", {0, 4}, false}}, 2},        // 18 letters
    };
    for (const Case& test : cases)
        EXPECT_EQ(DailyScoreLimits::MinimumSeconds(*Level(test.words)), test.seconds) << test.words.size();
}

}  // namespace
}  // namespace Vyn::WordConnect::Daily
