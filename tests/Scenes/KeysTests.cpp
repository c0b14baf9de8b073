#include "Engine/Core/Application.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/UI/CanvasGroup.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"
#include "Scenes/Support/ShellFixture.h"
#include "WordConnect/Demo/Scripts/HintDescriptionUI.h"

namespace ShellTests {
namespace {

using namespace Engine;
using Vyn::MinigameBase::LevelSelect::LevelSelectKeyboard;
using Vyn::WordConnect::Demo::HintDescriptionUI;

class KeysTest : public ShellFixture {
protected:
    bool MenuShown() const { return popup->Group()->interactable(); }
    bool ResultsShown() const { return results->Panel()->activeSelf() && results->Panel()->GetComponent<CanvasGroup>()->interactable(); }
    LevelSelectKeyboard& LevelSelectKeys() const { return *FindFirstObjectByType<LevelSelectKeyboard>(); }
};

// Escape and Android's Back key alike: the panel on top closes, else the level pauses; on the
// level select nothing happens, and the game never quits.
TEST_F(KeysTest, BackClosesThePanelOnTopElsePausesAndNeverQuits)
{
    for (const KeyCode back : {KeyCode::Escape, KeyCode::Back}) {
        const std::string key(Keyboard::ControlName(back));
        driver.PressKey(back);
        EXPECT_TRUE(handler->IsLevelSelectionVisible()) << key << ": the level select stays";
        EXPECT_FALSE(controller->IsGameActive() && !controller->IsPaused()) << key;

        player->OpenLevel(1);
        driver.PressKey(back);
        EXPECT_TRUE(controller->IsPaused()) << key << ": a level in play pauses";
        EXPECT_TRUE(MenuShown()) << key;
        host.StepSeconds(0.7f);
        driver.PressKey(back);
        EXPECT_FALSE(controller->IsPaused()) << key << ": the pause menu closes";
        EXPECT_FALSE(MenuShown()) << key;

        controller->RevealDescriptiveHint();
        host.StepSeconds(0.7f);
        ASSERT_TRUE(FindFirstObjectByType<HintDescriptionUI>()->IsOpen()) << key;
        driver.PressKey(back);
        EXPECT_FALSE(FindFirstObjectByType<HintDescriptionUI>()->IsOpen()) << key << ": the clue closes";
        EXPECT_FALSE(controller->IsPaused()) << key << ": and only the clue";

        player->SolveLevel();
        WaitForResults();
        ASSERT_TRUE(ResultsShown()) << key;
        driver.PressKey(back);
        host.StepSeconds(0.7f);
        EXPECT_FALSE(ResultsShown()) << key << ": the results close";
        EXPECT_TRUE(handler->IsLevelSelectionVisible()) << key << ": to the level select";
        player->WaitForLevelSelect();
    }
    EXPECT_FALSE(Application::quitRequested());
}

// Leaving the window (or the app) in the middle of a level opens the pause menu: no time passes
// for the level while away. A level already paused, or left under the level select, stays as it is.
TEST_F(KeysTest, LeavingTheGameMidLevelPausesIt)
{
    player->OpenLevel(1);
    Application::NotifyFocus(false);
    host.Step();
    EXPECT_TRUE(controller->IsPaused());
    EXPECT_TRUE(MenuShown());
    const double elapsed = controller->GameTimer().ElapsedSeconds();
    host.StepSeconds(30.0f);
    Application::NotifyFocus(true);
    EXPECT_EQ(controller->GameTimer().ElapsedSeconds(), elapsed);

    Click(popup->HomeButton()->gameObject());
    host.StepSeconds(0.7f);
    Application::NotifyPause(true);
    host.Step();
    EXPECT_FALSE(MenuShown()) << "nothing opens over the level select";
}

// The focus appears with the first arrow, moves a button or a row at a time, goes on to the next
// page past the end of one, and Enter starts the level it is on.
TEST_F(KeysTest, ArrowsMoveAVisibleFocusOverTheLevelsAndEnterStartsOne)
{
    LevelSelectKeyboard& keys = LevelSelectKeys();
    EXPECT_EQ(keys.FocusIndex(), -1);
    driver.PressKey(KeyCode::RightArrow);
    ASSERT_EQ(keys.FocusIndex(), 0);
    EXPECT_TRUE(ButtonFor(1)->IsFocused());
    driver.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(keys.FocusedButton()->LevelNumber(), 4);
    EXPECT_FALSE(ButtonFor(1)->IsFocused());
    driver.PressKey(KeyCode::Return);
    EXPECT_FALSE(controller->IsGameActive()) << "level 4 is locked";

    driver.PressKey(KeyCode::PageDown);
    EXPECT_EQ(Screen().PaginationState()->CurrentPage, 1);
    WaitForRebuild();
    driver.PressKey(KeyCode::UpArrow);
    driver.PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(keys.FocusedButton()->LevelNumber(), 15) << "past the first button, the page before";
    EXPECT_EQ(Screen().PaginationState()->CurrentPage, 0);
    WaitForRebuild();
    driver.PressKey(KeyCode::PageUp);  // no page before the first
    EXPECT_EQ(Screen().PaginationState()->CurrentPage, 0);
    while (keys.FocusIndex() > 0)
        driver.PressKey(KeyCode::LeftArrow);
    driver.PressKey(KeyCode::Return);
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_EQ(handler->CurrentLevel(), 1);
}

}  // namespace
}  // namespace ShellTests
