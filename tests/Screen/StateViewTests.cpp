/*
 * Checks that the hint buttons, score, spelled word, clock text and clue panel follow the game
 * state. The fixture tests start a level, act through clicks, spelling or direct calls, and then
 * read texts, opacities and active flags from the scene. Many checks come straight after the
 * action with no frame stepped by the test itself, so those views have to be up to date when the
 * action returns. Only the fades of the clue panel are given time with StepSeconds.
 */
#include "Screen/ScreenFixture.h"
#include "Screen/TestLevels.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "WordConnect/Demo/Scripts/DescriptiveHintButtonUI.h"
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"
#include "WordConnect/Demo/Scripts/ScoreUI.h"
#include "WordConnect/Demo/Scripts/TimeUI.h"

#include <algorithm>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

// The helpers look their object up again on each call, so they read the state of that moment. The
// result is used at once, so the path must exist and the CanvasGroup or Button must sit on that
// very object, not on a child.
class StateViewTest : public ScreenFixture {
protected:
    float Opacity(const std::string& path) const { return Find(path)->GetComponent<CanvasGroup>()->alpha(); }
    bool Usable(const std::string& path) const { return Find(path)->GetComponent<Engine::Button>()->interactable(); }
    HintDescriptionUI* Panel() const { return FindFirstObjectByType<HintDescriptionUI>(); }
    GameObject* FullPanel() const { return Find("Canvas/Hint Description/Description Full UI"); }
    float PanelOpacity() const { return FullPanel()->GetComponent<CanvasGroup>()->alpha(); }
};

// The letter hint count goes 2, 1, 0 with two clicks. At 1 the button is still fully usable; at 0
// it loses both its interactability and half its opacity, and a third click must leave the balance
// at 0 instead of taking it to -1. A granted hint then brings the button back.
TEST_F(StateViewTest, HintButtonsShowTheirCountsAndGreyOutAtZero)
{
    Start(StoneLevel());
    const std::string letterHint = "Canvas/Safe Area/Wheel Panel/Letter Hint";
    EXPECT_EQ(TextOf(letterHint + "/Count/Value"), "2");
    driver.Click(*FindRect(letterHint));
    EXPECT_EQ(TextOf(letterHint + "/Count/Value"), "1");
    EXPECT_TRUE(Usable(letterHint));
    EXPECT_EQ(Opacity(letterHint), 1.0f);
    driver.Click(*FindRect(letterHint));
    EXPECT_EQ(TextOf(letterHint + "/Count/Value"), "0");
    EXPECT_FALSE(Usable(letterHint));
    EXPECT_EQ(Opacity(letterHint), 0.5f);
    driver.Click(*FindRect(letterHint));  // greyed: the click does nothing
    EXPECT_EQ(controller->WordConnectState()->LetterHintBalance, 0);

    controller->GrantRewardedLetterHint();
    EXPECT_TRUE(Usable(letterHint));
    EXPECT_EQ(Opacity(letterHint), 1.0f);

    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Word Hint"));
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Word Hint/Count/Value"), "0");
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Word Hint"), 0.5f);
}

TEST_F(StateViewTest, TheClueButtonNeedsAWordWhoseClueIsUnseen)
{
    // The balance of 3 stays untouched throughout, so only the seen clue can be what disables the
    // button.
    Start(MakeLevel({{u"stone", 0, 0, false, u"Hòn đá"}}, 0, 0, 3));
    EXPECT_TRUE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    controller->WordConnectState()->HintOptions.front()->SetDescriptionRevealed();
    // The flag was set directly on the option and not through the controller, so the button is
    // told to refresh by hand.
    FindFirstObjectByType<DescriptiveHintButtonUI>()->StateUpdated();
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Clue Hint/Count/Value"), "3");
    EXPECT_FALSE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Clue Hint"), 0.5f);
}

TEST_F(StateViewTest, ScoreWordsLeftAndSpelledWordFollowTheState)
{
    Start(StoneLevel());
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 0.0f) << "nothing selected right after the start";
    // A state filled by hand goes straight to the view, which has to show the sum of both parts:
    // 12 + 3 = 15.
    WordConnectState state;
    state.CurrentScore = 12;
    state.CurrentStreakBonusScore = 3;
    FindFirstObjectByType<ScoreUI>()->UpdateUI(state);
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Score/Value"), "15");
    // With false the stroke stays held, so the selected letters are still showing until the
    // Release below.
    Spell(u"not", false);
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 1.0f);
    driver.Release({10, 10});
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 0.0f);
}

TEST(TimeFormatTest, MinutesAndSecondsWrapAtTheHour)
{
    struct Case {
        double seconds;
        bool minutes;
        const char* text;
    };
    // 75 s is 1 minute and 15 s. 3600 s is 60 minutes, which wraps to 00, while 3599 s is the last
    // value before that. Fractions are cut, not rounded: 59.9 gives 59.
    for (const Case& c : {Case{75, true, "01:15"}, Case{3599, true, "59:59"}, Case{3600, true, "00:00"},
                          Case{59.9, false, "59"}, Case{0.4, true, "00:00"}})
        EXPECT_EQ(TimeUI::FormatElapsed(c.seconds, c.minutes), c.text) << c.seconds;
}

TEST_F(StateViewTest, TheCluePanelOpensAtOnceSpotlightsTheWordAndClosesWithAFade)
{
    Start(StoneLevel());
    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    const auto& hint = controller->WordConnectState()->CurrentRevealedDescriptiveHint;
    ASSERT_TRUE(hint);
    EXPECT_TRUE(FullPanel()->activeSelf());
    EXPECT_EQ(TextOf("Canvas/Hint Description/Description Full UI/Popup Area/Description Popup/Description"), Text::ToUtf8(hint->WordDescription));
    // The panel has its own tiles for the words and shows just those of the hinted one. Where
    // another word crosses it, both contain the same letter tile, so that one letter is expected
    // at 1 although the rest of the crossing word is at 0.
    for (const auto& tile : Panel()->HighlightWordTiles()) {
        const float expected = tile->WordHint->Word == hint->Word ? 1.0f : 0.0f;
        for (const auto& letter : tile->LetterTiles()) {
            const bool shared = std::any_of(Panel()->HighlightWordTiles().begin(), Panel()->HighlightWordTiles().end(),
                                            [&](const auto& other) { return other->WordHint->Word == hint->Word && other->ContainsLetterTile(letter.get()); });
            EXPECT_EQ(letter->CanvasGroup->alpha(), shared ? 1.0f : expected) << Text::ToUtf8(tile->WordHint->Word);
        }
    }
    host.StepSeconds(0.6f);
    EXPECT_EQ(PanelOpacity(), 1.0f);
    EXPECT_FALSE(Find("Hint Indicator")->activeSelf());

    Panel()->StateUpdated();  // the same hint again: the panel stays as it is
    EXPECT_EQ(PanelOpacity(), 1.0f);

    // Closing is checked in two stages. The marker is back at once, but after 0.1 s the panel is
    // still active and partly faded; it is switched off only when the fade is over, here by 0.7 s.
    driver.Click(*FindRect("Canvas/Hint Description/Description Full UI/Dim"));
    EXPECT_TRUE(Find("Hint Indicator")->activeSelf());
    host.StepSeconds(0.1f);
    EXPECT_LT(PanelOpacity(), 1.0f);
    EXPECT_TRUE(FullPanel()->activeSelf());
    host.StepSeconds(0.6f);
    EXPECT_FALSE(FullPanel()->activeSelf());
    // The hinted word is included: closing clears the spotlight as well.
    for (const auto& tile : Panel()->HighlightWordTiles())
        EXPECT_EQ(tile->LetterTiles().front()->CanvasGroup->alpha(), 0.0f);

    Panel()->StateUpdated();  // unchanged state does not reopen the closed panel either
    EXPECT_FALSE(FullPanel()->activeSelf());
    driver.Click(*FindRect("Hint Indicator"));
    EXPECT_TRUE(FullPanel()->activeSelf()) << "the marker on the word reopens it";
}

TEST_F(StateViewTest, FindingTheHintedWordHidesTheMarker)
{
    Start(StoneLevel());
    controller->RevealDescriptiveHint();
    // This is a copy, so the word can still be spelled whatever happens to the state's hint.
    const std::u16string word = controller->WordConnectState()->CurrentRevealedDescriptiveHint->Word;
    Panel()->DisableUI();
    host.StepSeconds(0.6f);
    // The marker has to be showing first, or the last check would pass without the found word
    // having hidden anything.
    ASSERT_TRUE(Find("Hint Indicator")->activeSelf());
    Spell(Text::ToUpper(word));
    EXPECT_FALSE(Find("Hint Indicator")->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
