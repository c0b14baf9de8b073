/*
 * Pins the rules on progress records that need no storage: normalizing, merging, unlocking and the
 * JSON text. Normalize turns a partial or unordered record into sixty entries in level order, or
 * throws with one of a few fixed messages. Merge refuses the same bad input and gives a result
 * already in that form, and IsUnlocked is asked about normalized records here. Expected values
 * therefore pass through Canonical wherever they are written as short lists.
 */
#include "Progress/ProgressRules.h"
#include "Progress/Support/ProgressTestRecords.h"

#include "Platform/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Korvel::WordConnect;
using namespace ProgressTest;

namespace {

ProgressData Canonical(const ProgressData& data) { return ProgressRules::Normalize(data); }

// Levels absent from the input are filled in with score 0 and not completed. Index i holds level i
// + 1, so later tests read levels[39] for level 40.
TEST(ProgressRulesNormalize, EmptyRecordBecomesSixtyUncompletedLevels)
{
    const ProgressData result = Canonical(ProgressData{});
    ASSERT_EQ(result.levels.size(), 60u);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(result.levels[i], (LevelProgress{i + 1, 0.0f, false}));
}

TEST(ProgressRulesNormalize, ReversedAndPartialRecordsComeOutInPlace)
{
    ProgressData ascending;
    for (int level = 1; level <= 60; ++level)
        ascending.levels.push_back({level, level <= 20 ? 1.0f / 3.0f : 0.0f, level <= 20});
    ProgressData reversed = ascending;
    std::reverse(reversed.levels.begin(), reversed.levels.end());
    EXPECT_EQ(Canonical(reversed), Canonical(ascending));
    // A full record in order is already normal and comes back unchanged. Comparing with the plain
    // input also rules out both sides of the check above being wrong in the same way.
    EXPECT_EQ(Canonical(reversed), ascending);

    ProgressData partial;
    // Level 3 stands first in the list yet is not skipped: completion is judged by level number,
    // after 1 and 2. Level 2 has score 0 but is completed, which keeps the chain whole.
    partial.levels = {{3, 1.0f, true}, {1, 0.5f, true}, {2, 0.0f, true}, {40, 0.0f, false}};
    const ProgressData result = Canonical(partial);
    EXPECT_EQ(result.levels[0], (LevelProgress{1, 0.5f, true}));
    EXPECT_EQ(result.levels[1], (LevelProgress{2, 0.0f, true}));
    EXPECT_EQ(result.levels[2], (LevelProgress{3, 1.0f, true}));
    EXPECT_EQ(CompletedCount(result), 3);
    EXPECT_EQ(result.levels[39], (LevelProgress{40, 0.0f, false}));
}

TEST(ProgressRulesNormalize, LeavesItsInputAlone)
{
    ProgressData input;
    input.levels = {{2, 0.0f, false}};
    const ProgressData copy = input;
    Canonical(input);
    EXPECT_EQ(input, copy);
}

TEST(ProgressRulesNormalize, FailsWithTheFixedMessages)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    ProgressData sixtyOne;
    for (int level = 1; level <= 60; ++level)
        sixtyOne.levels.push_back({level, 0.0f, false});
    // This entry breaks two rules, the count and the repeated level 1. The "Invalid progress"
    // expected below shows that the count is tested first, since a repeat alone gives "Invalid
    // level".
    sixtyOne.levels.push_back({1, 0.0f, false});

    struct Case {
        const char* what;
        std::vector<LevelProgress> levels;
        std::string message;
    };
    // The message tells what failed: the record as a whole, a single entry, or the order of
    // completion. A score above 0 needs a completed level, so 0.5 without completion fails
    // although it is in range.
    const Case cases[] = {
        {"61 entries", sixtyOne.levels, "Invalid progress"},
        {"level 0 (a null entry reads so)", {{0, 0.0f, false}}, "Invalid level"},
        {"level 61", {{61, 0.0f, false}}, "Invalid level"},
        {"level 5 twice", {{5, 0.0f, false}, {5, 0.0f, false}}, "Invalid level"},
        {"score not a number", {{1, nan, true}}, "Invalid level"},
        {"score infinite", {{1, infinity, true}}, "Invalid level"},
        {"score below 0", {{1, -0.1f, true}}, "Invalid level"},
        {"score just above 1", {{1, std::nextafter(1.0f, 2.0f), true}}, "Invalid level"},
        {"score 0.5, not completed", {{1, 0.5f, false}}, "Invalid level"},
        {"level 3 completed, 2 not", {{1, 1.0f, true}, {2, 0.0f, false}, {3, 1.0f, true}}, "Skipped level"},
        {"level 2 completed, 1 missing", {{2, 0.0f, true}}, "Skipped level"},
    };
    for (const Case& c : cases) {
        ProgressData data;
        data.levels = c.levels;
        EXPECT_EQ(InvalidArgumentMessage([&] { Canonical(data); }), c.message) << c.what;
    }
    // No record at all is an error, unlike an empty ProgressData, which normalizes to sixty
    // uncompleted levels.
    EXPECT_EQ(InvalidArgumentMessage([] { ProgressRules::Normalize(std::optional<ProgressData>()); }),
              "Invalid progress");
}

TEST(ProgressRulesNormalize, AcceptsTheBoundaryScores)
{
    ProgressData data;
    // Both ends of the range 0 to 1 are allowed. Score 0 fits a completed and an uncompleted level
    // alike, so the score alone can't tell whether a level is done.
    data.levels = {{1, 1.0f, true}, {2, 0.0f, true}, {3, 0.0f, false}};
    EXPECT_NO_THROW(Canonical(data));
}

TEST(ProgressRulesMerge, KeepsTheBestOfBothSides)
{
    const ProgressData left = Completed({1.0f, 1.0f / 3.0f, 2.0f / 3.0f});
    const ProgressData right = Completed({1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f});
    // The better score wins level by level: level 1 takes 1 over 1/3, level 3 takes 2/3 over 1/3,
    // and levels 4 and 5 exist on the right side only.
    const ProgressData expected = Canonical(Completed({1.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}));
    EXPECT_EQ(ProgressRules::Merge(left, right), expected);
    EXPECT_EQ(ProgressRules::Merge(right, left), expected);
}

TEST(ProgressRulesMerge, FailsWhenEitherSideIsInvalid)
{
    ProgressData skipped;
    skipped.levels = {{2, 1.0f, true}};
    EXPECT_EQ(InvalidArgumentMessage([&] { ProgressRules::Merge(skipped, ProgressData{}); }), "Skipped level");
    EXPECT_EQ(InvalidArgumentMessage([&] { ProgressRules::Merge(ProgressData{}, skipped); }), "Skipped level");
    EXPECT_EQ(InvalidArgumentMessage([] { ProgressRules::Merge(ProgressData{}, std::optional<ProgressData>()); }),
              "Invalid progress");
}

TEST(ProgressRulesIsUnlocked, OpensTheFirstUncompletedLevelAndNothingBeyond)
{
    const ProgressData none = Canonical(ProgressData{});
    // A completion with score 0 is enough to open the next level.
    const ProgressData one = Canonical(Completed({0.0f}));
    EXPECT_FALSE(ProgressRules::IsUnlocked(none, 0));
    EXPECT_FALSE(ProgressRules::IsUnlocked(none, 61));
    EXPECT_TRUE(ProgressRules::IsUnlocked(none, 1));
    EXPECT_FALSE(ProgressRules::IsUnlocked(none, 2));
    EXPECT_TRUE(ProgressRules::IsUnlocked(one, 2));
    EXPECT_FALSE(ProgressRules::IsUnlocked(one, 3));
    const ProgressData all = Canonical(Completed(std::initializer_list<float>(
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})));
    // With everything completed, level 60 stays open for replay, while 61 stays shut although the
    // level before it is done.
    EXPECT_TRUE(ProgressRules::IsUnlocked(all, 60));
    EXPECT_FALSE(ProgressRules::IsUnlocked(all, 61));
}

TEST(ProgressRecordText, IsTheFixedCompactForm)
{
    const ProgressData data = Canonical(Completed({1.0f, 2.0f / 3.0f}));
    const std::string text = Platform::Json::ToJson(data);
    const std::string start = R"({"levels":[{"levelNumber":1,"score":1.0,"completed":true},)"
                              R"({"levelNumber":2,"score":0.6666667,"completed":true},)"
                              R"({"levelNumber":3,"score":0.0,"completed":false},)";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // These are the last 50 characters: 48 for the object of level 60 and 2 that close the list
    // and the record.
    EXPECT_EQ(text.substr(text.size() - 50), R"({"levelNumber":60,"score":0.0,"completed":false}]})");
    EXPECT_EQ(Platform::Json::FromJson<ProgressData>(text), data);
}

TEST(ProgressRecordText, WithoutLevelsReadsAsAnEmptyRecord)
{
    for (const char* text : {"{}", R"({"levels":null})", R"({"levels":[]})"})
        EXPECT_EQ(Canonical(Platform::Json::FromJson<ProgressData>(text)), Canonical(ProgressData{})) << text;
}

}  // namespace
