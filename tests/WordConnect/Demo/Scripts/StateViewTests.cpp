/*
 * Drives the clue panel, hint buttons, score, spelled word and timer text of the demo scene as a
 * player would, and checks what they show. A test starts a level through the fixture, clicks or
 * spells through the test driver, steps the host's clock so that fades can run, then reads
 * opacity, text and active flags back by object path. The controller's state and the views are
 * both inspected, since a click changes the first and the second must follow. Panel tests need a
 * level running before they look for highlight tiles, and need a fade to end before they expect
 * the panel to be inactive.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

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

class StateViewTest : public ScreenFixture {
protected:
    // Opens the clue panel on `word`: the other words' clues wait, as if seen, while the clue button
    // picks its word, and are unseen again afterwards.
    void ClueWord(const std::u16string& word)
    {
        // Leaves `word` as the one clue the button can still offer, because hints marked as
        // revealed are not candidates. Hints that were already revealed stay out of this list, so
        // the loop after the click does not make them unseen.
        std::vector<std::shared_ptr<HintOption>> waiting;
        for (const auto& hint : controller->WordConnectState()->HintOptions) {
            if (hint->Word != word && !hint->DescriptionRevealed)
                waiting.push_back(hint);
            // Must come after the test above, which reads the old flag. The clued word itself is
            // set to unseen, even if its clue was shown earlier.
            hint->DescriptionRevealed = hint->Word != word;
        }
        driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Clue Hint"));
        for (const auto& hint : waiting)
            hint->DescriptionRevealed = false;
        // A failed ASSERT returns from this helper only, which still keeps the next line from
        // reading through a null hint.
        ASSERT_TRUE(controller->WordConnectState()->CurrentRevealedDescriptiveHint);
        ASSERT_EQ(controller->WordConnectState()->CurrentRevealedDescriptiveHint->Word, word);
    }
    void ClosePanel()
    {
        driver.Click(*FindRect("Canvas/Hint Description/Description Full UI/Dim"));
        // Longer than the panel's fade, so it is inactive when the helper returns.
        host.StepSeconds(0.6f);
    }
    const WordTile& PlayingTile(const std::u16string& word) const
    {
        const auto& tiles = grid->WordTiles();
        // The word must be in the running level, spelled in the same case, since the result of the
        // search is dereferenced without a comparison with end(). The first star goes through the
        // iterator, the second through the pointer stored in the list.
        return **std::find_if(tiles.begin(), tiles.end(), [&](const auto& tile) { return tile->WordHint->Word == word; });
    }
    // Where each highlight letter the player sees lies on screen.
    std::vector<Vector2> SpotlitCentres() const
    {
        // Centres are gathered tile by tile in spelling order. A letter where two words cross
        // belongs to both tiles and is met twice, so a centre within half a pixel of one already
        // kept is dropped; with "stone" clued, the s it shares with "set" counts once.
        std::vector<Vector2> centres;
        for (const auto& tile : Panel()->HighlightWordTiles()) {
            for (const auto& letter : tile->LetterTiles()) {
                const Vector2 centre = ScreenPointOf(*static_cast<RectTransform*>(letter->transform()));
                const bool seen = std::any_of(centres.begin(), centres.end(), [&](Vector2 c) { return Vector2::Distance(c, centre) < 0.5f; });
                if (letter->CanvasGroup->alpha() > 0.0f && !seen)
                    centres.push_back(centre);
            }
        }
        return centres;
    }
    // The path must name an existing object with a CanvasGroup, as both results are used directly.
    float Opacity(const std::string& path) const { return Find(path)->GetComponent<CanvasGroup>()->alpha(); }
    bool Usable(const std::string& path) const { return Find(path)->GetComponent<Engine::Button>()->interactable(); }
    HintDescriptionUI* Panel() const { return FindFirstObjectByType<HintDescriptionUI>(); }
    GameObject* FullPanel() const { return Find("Canvas/Hint Description/Description Full UI"); }
    float PanelOpacity() const { return FullPanel()->GetComponent<CanvasGroup>()->alpha(); }
};

TEST_F(StateViewTest, HintButtonsShowTheirCountsAndGreyOutAtZero)
{
    // This level grants two letter hints and one word hint, so the counts below run 2, 1, 0 and 1,
    // 0.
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

    // A reward raises the balance from zero, which must bring the button back without a new level
    // being started.
    controller->GrantRewardedLetterHint();
    EXPECT_TRUE(Usable(letterHint));
    EXPECT_EQ(Opacity(letterHint), 1.0f);

    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Word Hint"));
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Word Hint/Count/Value"), "0");
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Word Hint"), 0.5f);
}

TEST_F(StateViewTest, TheClueButtonNeedsAWordWhoseClueIsUnseen)
{
    // Three clue hints and a single word: the balance stays at 3 throughout, so the button can
    // only grey out because no unseen clue is left.
    Start(MakeLevel({{u"stone", 0, 0, false, u"Hòn đá"}}, 0, 0, 3));
    EXPECT_TRUE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    controller->WordConnectState()->HintOptions.front()->SetDescriptionRevealed();
    // The flag was set on the hint directly, not through the controller, so the test itself tells
    // the button to read the state again.
    FindFirstObjectByType<DescriptiveHintButtonUI>()->StateUpdated();
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Clue Hint/Count/Value"), "3");
    EXPECT_FALSE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Clue Hint"), 0.5f);
}

TEST_F(StateViewTest, ScoreWordsLeftAndSpelledWordFollowTheState)
{
    Start(StoneLevel());
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 0.0f) << "nothing selected right after the start";
    // A state of the test's own, handed straight to the view: the label shows the score plus the
    // streak bonus, 12 + 3 = 15. The controller's state is not touched.
    WordConnectState state;
    state.CurrentScore = 12;
    state.CurrentStreakBonusScore = 3;
    FindFirstObjectByType<ScoreUI>()->UpdateUI(state);
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Score/Value"), "15");
    // Without the release the pointer stays down and the selection is still open, which is when
    // the bubble is visible.
    Spell(u"set", false);
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 1.0f);
    // Lifting the pointer submits "set", a word of this level. No time is stepped before the next
    // check, so a fade here would fail it.
    driver.Release({10, 10});
    EXPECT_EQ(Opacity("Canvas/Safe Area/Wheel Panel/Spelled Word"), 0.0f) << "a word found leaves the bubble at once";
}

TEST(TimeFormatTest, MinutesAndSecondsWrapAtTheHour)
{
    struct Case {
        double seconds;
        bool minutes;
        const char* text;
    };
    // 75 s is one minute and 15 s. The hour is dropped, not carried into the minutes, so 3600
    // gives "00:00" and not "60:00". Fractions are cut off, not rounded: 59.9 gives "59". With
    // `minutes` false the seconds stand alone.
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
    for (const auto& tile : Panel()->HighlightWordTiles()) {
        // Letters of the clued word are opaque and the others invisible, except where they cross
        // it. If "stone" is the clued word, the s of "set" and the n of "notes" are lit through
        // the shared cell, while the rest of both words stays dark.
        const float expected = tile->WordHint->Word == hint->Word ? 1.0f : 0.0f;
        for (const auto& letter : tile->LetterTiles()) {
            const bool shared = std::any_of(Panel()->HighlightWordTiles().begin(), Panel()->HighlightWordTiles().end(),
                                            [&](const auto& other) { return other->WordHint->Word == hint->Word && other->ContainsLetterTile(letter.get()); });
            EXPECT_EQ(letter->CanvasGroup->alpha(), shared ? 1.0f : expected) << Text::ToUtf8(tile->WordHint->Word);
        }
    }
    // The panel was already open before any time passed; this step shows that nothing fades it out
    // or brings up the marker while it is open.
    host.StepSeconds(0.6f);
    EXPECT_EQ(PanelOpacity(), 1.0f);
    EXPECT_FALSE(Find("Hint Indicator")->activeSelf());

    Panel()->StateUpdated();  // the same hint again: the panel stays as it is
    EXPECT_EQ(PanelOpacity(), 1.0f);

    // Closing has two speeds: the marker appears with the click itself, while the panel fades and
    // is deactivated only when the fade has ended. The 0.1 s step lands inside the fade, the 0.6 s
    // step beyond it.
    driver.Click(*FindRect("Canvas/Hint Description/Description Full UI/Dim"));
    EXPECT_TRUE(Find("Hint Indicator")->activeSelf());
    host.StepSeconds(0.1f);
    EXPECT_LT(PanelOpacity(), 1.0f);
    EXPECT_TRUE(FullPanel()->activeSelf());
    host.StepSeconds(0.6f);
    EXPECT_FALSE(FullPanel()->activeSelf());
    for (const auto& tile : Panel()->HighlightWordTiles())
        EXPECT_EQ(tile->LetterTiles().front()->CanvasGroup->alpha(), 0.0f);

    Panel()->StateUpdated();  // unchanged state does not reopen the closed panel either
    EXPECT_FALSE(FullPanel()->activeSelf());
    driver.Click(*FindRect("Hint Indicator"));
    EXPECT_TRUE(FullPanel()->activeSelf()) << "the marker on the word reopens it";
}

// Mend: the copy of the grid under the spotlight fills its columns as the playing grid does, so the
// clue lights the clued word's own cells, across and down, on grids wider than high and square.
TEST_F(StateViewTest, TheSpotlightLightsExactlyTheCluedWordsCells)
{
    // The first layout is five columns by three rows, the second five by five because "notes" runs
    // down from the n in column 3.
    const std::vector<std::vector<PlacedWord>> levels{
        {{u"stone", 0, 0, false, u"Hòn đá"}, {u"set", 0, 0, true, u"Một bộ"}},
        {{u"stone", 0, 0, false, u"Hòn đá"}, {u"notes", 3, 0, true, u"Những ghi chép"}, {u"set", 0, 0, true, u"Một bộ"}},
    };
    for (const auto& layout : levels) {
        // One word across and one down, so an exchange of rows and columns would show in either
        // direction.
        for (const std::u16string word : {u"stone", u"set"}) {
            SCOPED_TRACE(Text::ToUtf8(word) + " of a level of " + std::to_string(layout.size()) + " words");
            // All four passes share one scene, so the level of the previous pass is ended before
            // the next one starts.
            controller->ForceStop();
            Start(MakeLevel(layout));
            ClueWord(word);
            host.Step();
            std::vector<Vector2> expected;
            for (const auto& letter : PlayingTile(word).LetterTiles())
                expected.push_back(ScreenPointOf(*static_cast<RectTransform*>(letter->transform())));
            // The sizes are compared first, which keeps the index below in range. Pairing by index
            // works because the letter "set" shares with "stone" is its first: the s may be
            // gathered from the tile of "stone", yet it still precedes e and t. A layout crossing
            // at a later letter could gather the same cells in another order.
            const std::vector<Vector2> lit = SpotlitCentres();
            ASSERT_EQ(lit.size(), expected.size());
            for (size_t i = 0; i < lit.size(); ++i)
                EXPECT_LT(Vector2::Distance(lit[i], expected[i]), 0.5f) << "letter " << i;
            ClosePanel();
        }
    }
}

// Mend: the word clued in one play of a level is forgotten when the level restarts, so a clue on
// the same word opens the panel again for the hint it costs.
TEST_F(StateViewTest, AClueOnTheWordCluedBeforeARestartOpensThePanel)
{
    // Two clue hints, so that one can be spent in each play even if the restart did not refill
    // them.
    Start(MakeLevel({{u"stone", 0, 0, false, u"Hòn đá"}, {u"set", 0, 0, true, u""}}, 2, 1, 2));
    ClueWord(u"stone");
    ClosePanel();
    driver.Click(*FindRect("Canvas/Safe Area/Top Bar/Pause Button"));
    // Gives the pause popup time to come up before its restart button is pressed.
    host.StepSeconds(0.7f);
    driver.Click(*FindRect("Restart Button"));
    host.StepFrames(3);
    ASSERT_FALSE(FullPanel()->activeSelf());
    ClueWord(u"stone");
    EXPECT_TRUE(FullPanel()->activeSelf());
    // The first play went from 2 to 1. A balance of 1 here means the restart gave back both hints
    // and the second clue cost exactly one; without the refill it would be 0.
    EXPECT_EQ(controller->WordConnectState()->DescriptiveHintBalance, 1);
}

// Mend: a clued word that a hint finds takes its clue along; the clue button then offers the clue
// of a word still to be found.
TEST_F(StateViewTest, TheClueButtonOffersAnotherClueOnceAHintFindsTheCluedWord)
{
    // "stone" and "notes" are equally long, so their order in this list decides which one the word
    // hint takes. Of the three clue hints, "stone" uses one and "notes" another, which leaves the
    // 1 checked at the end.
    auto level = MakeLevel({{u"stone", 0, 0, false, u"Hòn đá"}, {u"notes", 3, 0, true, u"Những ghi chép"}, {u"set", 0, 0, true, u""}},
                           2, 1, 3);
    level->SetPrioritizeLongestWordHint(true);  // the word hint takes stone, the first of the longest
    Start(level);
    ClueWord(u"stone");
    ClosePanel();
    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Word Hint"));
    ASSERT_TRUE(PlayingTile(u"stone").IsFound());
    // The marker belongs to the clued word, so it goes when that word is found by a hint and not
    // only when it is spelled.
    EXPECT_FALSE(Find("Hint Indicator")->activeSelf());
    ASSERT_TRUE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Clue Hint"));
    const auto& clue = controller->WordConnectState()->CurrentRevealedDescriptiveHint;
    ASSERT_TRUE(clue);
    EXPECT_EQ(clue->Word, u"notes");
    EXPECT_TRUE(FullPanel()->activeSelf());
    EXPECT_EQ(TextOf("Canvas/Hint Description/Description Full UI/Popup Area/Description Popup/Description"), "Những ghi chép");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Clue Hint/Count/Value"), "1");
    // One hint is still in the balance, so the button is disabled for want of a clue to show, not
    // for want of hints.
    EXPECT_FALSE(Usable("Canvas/Safe Area/Wheel Panel/Clue Hint")) << "no word left to find has a clue still unseen";
}

TEST_F(StateViewTest, FindingTheHintedWordHidesTheMarker)
{
    Start(StoneLevel());
    // Goes through the controller instead of the button, so the test takes whichever word the
    // controller picks.
    controller->RevealDescriptiveHint();
    // A copy, not a reference, because finding the word may change the current hint in the state.
    const std::u16string word = controller->WordConnectState()->CurrentRevealedDescriptiveHint->Word;
    Panel()->DisableUI();
    host.StepSeconds(0.6f);
    ASSERT_TRUE(Find("Hint Indicator")->activeSelf());
    // The level stores its words in lower case; spelling in upper case has to find the word all
    // the same.
    Spell(Text::ToUpper(word));
    EXPECT_FALSE(Find("Hint Indicator")->activeSelf());
}

}  // namespace
}  // namespace ScreenTests
