/*
 * Exercises the state object alone, without a manager or a running level. Two hint entries, one
 * with a clue and one without, are revealed, moved and removed, and the tests follow them between
 * the open list, the completely hinted list, the found words and the shown clue. Letter input and
 * hint balances are checked separately.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"
#include "WordConnect/Runtime/Scripts/Support/TestLevel.h"

#include <gtest/gtest.h>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Words = std::vector<std::u16string>;

class WordConnectStateTest : public ::testing::Test {
protected:
    void SetUp() override { state.SetHintOptions({Pair(u"anh", u"older brother"), Pair(u"em", u"")}); }

    // Hands out a shared pointer, so a test can still look at an entry after it leaves the list.
    // The index is the current position and shifts when an earlier entry goes.
    std::shared_ptr<HintOption> Entry(size_t index) const { return state.HintOptions[index]; }

    WordConnectState state;
};

TEST_F(WordConnectStateTest, EmptyClueCountsAsShown)
{
    EXPECT_FALSE(Entry(0)->DescriptionRevealed);
    EXPECT_TRUE(Entry(1)->DescriptionRevealed);
    EXPECT_EQ(Entry(0)->LetterRevealed, std::vector<bool>(3, false));
}

TEST_F(WordConnectStateTest, LastRevealedLetterMovesTheEntryWithoutFindingIt)
{
    const auto em = Entry(1);
    // One of two letters shown keeps "em" open; the second one moves it.
    state.SetHintLetterRevealed(em, 1);
    EXPECT_EQ(state.HintOptions.size(), 2u);
    state.SetHintLetterRevealed(em, 0);
    EXPECT_EQ(state.HintOptions.size(), 1u);
    EXPECT_EQ(state.CompletelyHintedWords, std::vector<std::shared_ptr<HintOption>>{em});
    EXPECT_TRUE(state.CorrectlyAddedWords.empty());
}

TEST_F(WordConnectStateTest, WholeWordRevealMovesAndFindsIt)
{
    const auto anh = Entry(0);
    // Unlike revealing the letters one by one, this also records the word as found.
    state.SetHintWordRevealed(anh);
    EXPECT_EQ(anh->LetterRevealed, std::vector<bool>(3, true));
    EXPECT_EQ(state.CompletelyHintedWords.front(), anh);
    EXPECT_EQ(state.CorrectlyAddedWords, Words{u"anh"});
    EXPECT_EQ(state.HintOptions.size(), 1u);
}

TEST_F(WordConnectStateTest, RemovingByTextClearsTheShownClueButRemovingByEntryDoesNot)
{
    const auto anh = Entry(0);
    state.SetDescriptiveHint(anh);
    EXPECT_TRUE(anh->DescriptionRevealed);
    state.RemoveHintOption(anh);
    EXPECT_EQ(state.CurrentRevealedDescriptiveHint, anh);
    state.RemoveHintOption(u"ANH");  // case-sensitive: no match, clue stays
    EXPECT_EQ(state.CurrentRevealedDescriptiveHint, anh);
    // The entry left the list above, yet its clue is still cleared: the text is matched against
    // the shown clue too.
    state.RemoveHintOption(u"anh");
    EXPECT_EQ(state.CurrentRevealedDescriptiveHint, nullptr);
}

TEST_F(WordConnectStateTest, InputReadsAsUpperCaseText)
{
    for (char16_t letter : std::u16string(u"anh"))
        state.AddLetterInput(LetterInput(static_cast<int32_t>(state.CurrentWordInput.size()), letter));
    // The letters went in as lower case; the change of case happens when the input is read.
    EXPECT_EQ(state.GetCurrentWordInput(), u"ANH");
    state.RemoveLastLetter();
    EXPECT_EQ(state.GetCurrentWordInput(), u"AN");
    state.ClearInput();
    EXPECT_EQ(state.GetCurrentWordInput(), u"");
}

TEST_F(WordConnectStateTest, BalancesTakeLetterWordDescriptiveOrderAndGoBelowZero)
{
    state.SetHintBalance(1, 2, 3);
    EXPECT_EQ(std::tuple(state.LetterHintBalance, state.WordHintBalance, state.DescriptiveHintBalance), std::tuple(1, 2, 3));
    state.SetHintBalance(0, 0, 0);
    // Spending has no floor, so 0 becomes -1.
    state.UseLetterHint();
    EXPECT_EQ(state.LetterHintBalance, -1);
}

}  // namespace
}  // namespace Vyn::WordConnect
