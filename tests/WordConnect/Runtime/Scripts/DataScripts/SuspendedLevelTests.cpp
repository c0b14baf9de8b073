/*
 * Takes a record of a level in play, sends it through JSON and applies it to a fresh start of the
 * same level. The fixture brings the manager's state to a point where found words, open hints, a
 * shown clue, balances, score and streak all differ from a new level. The tests then check that
 * the record restores this, that unusable text reads as none, and that records which don't fit are
 * refused without touching the state.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "WordConnect/Runtime/Scripts/DataScripts/SuspendedLevel.h"
#include "WordConnect/Runtime/Scripts/Support/TestLevel.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;

// cart, ta and to with cart found, a letter of ta and the clue of cart's neighbour shown, hints used.
class SuspendedLevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = Engine::GameObject::Create("Game")->AddComponent<WordConnectManager>();
        level = Level(CartTaTo());
        level->SetLetterHintsAvailable(3);
        level->SetWordHintsAvailable(2);
        level->SetDescriptionHintsAvailable(1);
        manager->StartGame(level);
        WordConnectState& state = *manager->WordConnectState();
        state.AddFoundWord(u"cart");
        // Once "cart" is out, entry 0 is "ta" and entry 1 is "to"; the indices below rely on this.
        state.RemoveHintOption(u"cart");
        state.AddScore(100);
        state.IncreaseStreak(1);
        state.SetHintLetterRevealed(state.HintOptions[0], 1);
        state.SetDescriptiveHint(state.HintOptions[0]);
        // Moves "to" out of the open entries and counts it as found, so "ta" is the only entry
        // left open.
        state.SetHintWordRevealed(state.HintOptions[1]);
        state.UseLetterHint();
        state.UseWordHint();
        state.UseDescriptiveHint();
    }

    // The level started afresh, for a record to be applied to.
    WordConnectState& Restarted()
    {
        manager->ForceRestart();
        // Fetched after the restart, which puts a new state object in place; a reference taken
        // earlier no longer refers to the level in play.
        return *manager->WordConnectState();
    }

    Engine::TestHost host;
    WordConnectManager* manager = nullptr;
    std::shared_ptr<WordConnectConfigurationData> level;
};

TEST_F(SuspendedLevelTest, ARecordReadBackRestoresTheStateItWasTakenFrom)
{
    // 42.25 has an exact binary value, so comparing the times for equality after the trip through
    // text is sound.
    const SuspendedLevel record = SuspendedLevel::Of(*manager->WordConnectState(), 42.25);
    const auto read = SuspendedLevel::FromJson(record.ToJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);

    WordConnectState& state = Restarted();
    ASSERT_TRUE(read->ApplyTo(state));
    // Recording the restored state again compares everything a record holds; the checks below look
    // at the state itself.
    EXPECT_EQ(SuspendedLevel::Of(state, 42.25), record);
    ASSERT_EQ(state.HintOptions.size(), 1u);
    EXPECT_EQ(state.HintOptions[0]->Word, u"ta");
    EXPECT_EQ(state.HintOptions[0]->LetterRevealed, (std::vector<bool>{false, true}));
    EXPECT_EQ(state.CurrentRevealedDescriptiveHint, state.HintOptions[0]) << "the clue is the live entry, not a copy";
    ASSERT_EQ(state.CompletelyHintedWords.size(), 1u);
    EXPECT_EQ(state.CompletelyHintedWords[0]->Word, u"to");
    EXPECT_EQ(state.CorrectlyAddedWords, (std::vector<std::u16string>{u"cart", u"to"}));
    EXPECT_EQ(state.LetterHintBalance, 2);
    EXPECT_EQ(state.WordHintBalance, 1);
    EXPECT_EQ(state.DescriptiveHintBalance, 0);
    EXPECT_EQ(state.CurrentScore, 100);
    EXPECT_EQ(state.CorrectAnswerStreak, 1);
}

TEST_F(SuspendedLevelTest, TextThatIsNotARecordReadsAsNone)
{
    std::string valid = SuspendedLevel::Of(*manager->WordConnectState(), 1.0).ToJson();
    // The counts 11 and 9 are the lengths of the replaced pieces. If a piece isn't in the text,
    // replace throws on the position npos, so a changed format can't slip through as an unedited
    // record.
    const std::string newer = std::string(valid).replace(valid.find("\"version\":1"), 11, "\"version\":2");
    const std::string missing = std::string(valid).replace(valid.find("\"streak\":"), 9, "\"streaks\":");
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1,2]"), std::string("{\"version\":1}"), newer, missing})
        EXPECT_FALSE(SuspendedLevel::FromJson(text)) << text;
}

// A record that does not belong to the level changes nothing.
TEST_F(SuspendedLevelTest, ARecordOfAnotherLevelOrOutOfShapeIsRefused)
{
    const SuspendedLevel good = SuspendedLevel::Of(*manager->WordConnectState(), 5.0);
    // Each fault spoils one thing in a good record. "ta" has two letters and gets a third flag; it
    // is entered as completely hinted while still open; and the clue is given to "cart", which is
    // found and so has no open entry.
    const std::vector<std::pair<const char*, std::function<void(SuspendedLevel&)>>> faults{
        {"other words", [](SuspendedLevel& r) { r.words.back() = u"ot"; }},
        {"a found word not of the level", [](SuspendedLevel& r) { r.foundWords.push_back(u"cat"); }},
        {"a flag too many", [](SuspendedLevel& r) { r.openHints[0].lettersRevealed.push_back(true); }},
        {"a word entered twice", [](SuspendedLevel& r) { r.completelyHinted.push_back(r.openHints[0]); }},
        {"a clue of no entry", [](SuspendedLevel& r) { r.clueWord = u"cart"; }},
        {"time before the start", [](SuspendedLevel& r) { r.elapsedSeconds = -1.0; }},
    };
    for (const auto& [fault, spoil] : faults) {
        SuspendedLevel record = good;
        spoil(record);
        // A new start for each fault, so the checks below see only what this record did: no word
        // found and all 3 entries still open.
        WordConnectState& state = Restarted();
        EXPECT_FALSE(record.ApplyTo(state)) << fault;
        EXPECT_TRUE(state.CorrectlyAddedWords.empty()) << fault;
        EXPECT_EQ(state.HintOptions.size(), 3u) << fault;
    }
}

}  // namespace
}  // namespace Vyn::WordConnect
