/*
 * Exercises the popup menu, the results panel and the level select around pausing, resuming,
 * restarting, going home and finishing. The tests click real buttons, step the clock through the
 * fades and then compare the controller's state with what is on screen. Much depends on timing:
 * input flags and game state change at once while alpha moves over frames, so some checks are made
 * in the middle of a fade and others after it has ended.
 */
#include "Progress/ProgressStore.h"
#include "Scenes/Support/ShellFixture.h"

namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;
using Vyn::WordConnect::WordConnectResult;

class MenuTest : public ShellFixture {
protected:
    // Looks at the input flags and not at alpha, because the flags flip as soon as the menu is
    // shown or hidden, while alpha lags behind during the fade.
    bool PopupShown() const { return popup->Group()->interactable() && popup->Group()->blocksRaycasts(); }
};

TEST_F(MenuTest, PauseThenResumeWithinTheFadeEndsHiddenAndNotInteractable)
{
    player->OpenLevel(1);
    Click("Pause Button");
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->Title()->text(), "GAME PAUSED");
    EXPECT_TRUE(popup->ResumeButton()->gameObject()->activeSelf());
    // Short enough to stop inside the fade-in, which the two bounds on alpha confirm; otherwise
    // the resume below would not interrupt anything.
    host.StepSeconds(0.3f);
    const float reached = popup->Group()->alpha();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    Click(popup->ResumeButton()->gameObject());
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_FALSE(PopupShown());
    const float atResume = popup->Group()->alpha();
    EXPECT_LT(atResume, 1.0f);
    host.Step();
    EXPECT_LE(popup->Group()->alpha(), atResume);  // the fade-out starts from the alpha reached
    host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(popup->Group()->alpha(), 0.0f);
    EXPECT_FALSE(popup->Group()->interactable());
}

// The mend: "home" leaves the paused level active under the level select; choosing a level there
// must start that level, not leave the old one on screen.
TEST_F(MenuTest, HomeThenAnotherLevelStartsTheLevelChosen)
{
    // Level 2 must be unlocked before it can be chosen. The refresh rebuilds the level buttons, so
    // the test waits for the new ones before using them.
    ProgressStore::CompleteLevel(1, 1.0f);
    Screen().RefreshProgress();
    WaitForRebuild();
    player->OpenLevel(1);
    Click("Pause Button");
    host.StepSeconds(0.7f);
    Click(popup->HomeButton()->gameObject());
    host.StepSeconds(0.7f);
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    // The paused level is still active here, which is the state that makes the next OpenLevel
    // worth testing.
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_TRUE(controller->IsPaused());

    player->OpenLevel(2);
    EXPECT_EQ(controller->Configuration(), handler->GetConfig(2));
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_EQ(TextOf("Level Title"), "MÀN 2");
}

TEST_F(MenuTest, RestartFromThePauseMenuStartsTheLevelAfresh)
{
    player->OpenLevel(1);
    // The hint leaves a mark in the level's state, so that a restart has something to clear.
    controller->RevealWordHint();
    ASSERT_FALSE(controller->WordConnectState()->CompletelyHintedWords.empty());
    const auto before = controller->WordConnectState();
    Click("Pause Button");
    host.StepSeconds(0.7f);
    Click(popup->RestartButton()->gameObject());
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_FALSE(controller->IsPaused());
    // The restart must bring in another state object, and the empty hint list shows that nothing
    // was carried over.
    EXPECT_NE(controller->WordConnectState(), before);
    EXPECT_TRUE(controller->WordConnectState()->CompletelyHintedWords.empty());
    EXPECT_EQ(controller->Configuration(), handler->GetConfig(1));
    EXPECT_FALSE(PopupShown());
}

TEST_F(MenuTest, AFinishShowsTheFinishedMenuWhoseRestartAlsoClosesTheResults)
{
    player->OpenLevel(1);
    FinishWith(WordConnectResult(40.0f, 0.7f, 800.0f));
    // The menu is up straight after the finish, before the wait for the results panel.
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->Title()->text(), "GAME FINISHED");
    EXPECT_FALSE(popup->ResumeButton()->gameObject()->activeSelf());
    WaitForResults();
    Click(popup->RestartButton()->gameObject());
    host.StepSeconds(1.0f);
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_FALSE(results->Panel()->activeSelf());
    // The next pause offers resume again.
    Click("Pause Button");
    EXPECT_TRUE(popup->ResumeButton()->gameObject()->activeSelf());
    EXPECT_EQ(popup->Title()->text(), "GAME PAUSED");
}

}  // namespace
}  // namespace ShellTests

namespace ShellTests {
namespace {

using namespace Engine;

class PanelsTest : public ShellFixture {};

TEST_F(PanelsTest, APauseCanRevealTheShortResultsAtOnce)
{
    // The reveal mode is changed while the component is off, and switching it on again before the
    // level opens puts the new mode to use.
    results->SetEnabled(false);
    results->SetReveal(true, true);
    results->SetEnabled(true);
    player->OpenLevel(1);
    Vyn::WordConnect::WordConnectState& state = *controller->WordConnectState();
    // Score and streak score add up to the total shown below: 200 + 20 = 220.
    state.AddScore(200);
    state.AddStreakScore(20);
    host.StepSeconds(65.0f);
    controller->Pause();
    EXPECT_TRUE(results->Panel()->activeSelf());
    host.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(results->Panel()->GetComponent<CanvasGroup>()->alpha(), 1.0f);  // no delay before the fade
    EXPECT_EQ(AmountOf("Results Time"), "01:05");
    EXPECT_EQ(AmountOf("Results Total"), "220");
    EXPECT_EQ(AmountOf("Results Words"), "0");  // the breakdown keeps what it showed
}

TEST_F(PanelsTest, TimeReadsAsMinutesAndSecondsOrWholeSeconds)
{
    // The fraction is cut off, not rounded: 65.7 becomes 65 seconds, so 1 minute and 5 seconds,
    // and never 01:06.
    EXPECT_EQ(results->GetFormattedTime(65.7f), "01:05");
    results->SetUseMinuteFormatting(false);
    EXPECT_EQ(results->GetFormattedTime(65.7f), "65");
}

TEST_F(PanelsTest, ShowingTheLevelSelectDuringItsHideTakesInputAtOnceAndEndsOpaque)
{
    int opened = 0;
    // Counts openings from here on, so the interrupted hide followed by one show must raise the
    // event exactly once.
    handler->LevelSelectOpened.Subscribe([&opened] { ++opened; });
    handler->HideLevelSelect();
    // Stops partway through the hide. The select already reports itself hidden, and the show that
    // follows has to take over from the running fade; the later alpha check proves that the old
    // fade does not win.
    host.StepSeconds(0.3f);
    EXPECT_FALSE(handler->IsLevelSelectionVisible());
    handler->ShowLevelSelect();
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    EXPECT_TRUE(handler->ScreenGroup()->blocksRaycasts());
    host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(handler->ScreenGroup()->alpha(), 1.0f);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace ShellTests
