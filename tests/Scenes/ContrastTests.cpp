/*
 * Walks one game from the intro to the finish menu and probes the contrast of what is on screen at
 * each stop. ExpectReadable does the check, called directly or handed to the world's helpers,
 * which open a panel for it. In between, LevelPerTheme supplies a level for each theme to put on
 * the same game screen. The steps depend on each other: each starts from the screen the one before
 * left.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Progress/ProgressRules.h"
#include "Scenes/Support/ContrastProbe.h"
#include "Scenes/Support/GameWorld.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/DefaultColorTheme.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace LayoutTests {
namespace {

using namespace Engine;
using Vyn::WordConnect::WordConnectConfigurationData;
using Vyn::WordConnect::WordConnectManager;

// Gathers the faults of a screen into one failure that does not stop the test, so the screens
// after it are still checked.
void ExpectReadable(const std::string& screen)
{
    std::string report;
    for (const std::string& fault : ContrastProbe().Faults())
        report += "\n  " + fault;
    EXPECT_TRUE(report.empty()) << screen << ":" << report;
}

// A level of the game for each theme file, and one with no theme for the built-in default.
std::map<std::string, std::shared_ptr<WordConnectConfigurationData>> LevelPerTheme()
{
    std::map<std::string, std::shared_ptr<WordConnectConfigurationData>> levels;
    const auto all = Vyn::WordConnect::AssetLibrary(GameWorld::sourceAssets).LoadPlayableLevels(Korvel::WordConnect::ProgressRules::LevelCount);
    // try_emplace keeps the first level met for a theme and ignores later ones.
    for (const auto& level : all)
        levels.try_emplace(level->ColorTheme()->AssetName, level);
    // A copy, because clearing the theme on the shared level would also take it from the entry
    // above that uses it. The list must not be empty here.
    auto untitled = std::make_shared<WordConnectConfigurationData>(*all.back());
    untitled->SetColorTheme(nullptr);
    levels.emplace("no theme: the built-in " + std::string(Vyn::WordConnect::DefaultColorTheme::Name), untitled);
    return levels;
}

// Every screen, and the game screen in every theme with a found word, a hinted letter, a letter
// held in the wheel (the spelled word and the selected letter shown) and the clue panel open.
TEST(Contrast, EveryTextAndControlStandsOutInEveryTheme)
{
    GameWorld world({720, 1280});
    world.OpenIntro(0);
    ExpectReadable("intro");
    App::AutoPlayer& player = world.EnterGame();
    ExpectReadable("level select");
    world.WithAccountPanel(ExpectReadable);
    world.WithSettingsPanel("Level Select Settings Button", ExpectReadable);
    world.WithDailyPuzzle(ExpectReadable);

    player.OpenLevel(1);
    auto* controller = WordConnectManager::Instance();
    for (const auto& [theme, level] : LevelPerTheme()) {
        SCOPED_TRACE(theme);
        // Ends the level still running, from OpenLevel or the previous theme, before the next one
        // starts.
        controller->ForceStop();
        controller->StartGame(level);
        world.host.StepFrames(3);
        world.Spell(level->WordVectors().front().WordHintPair->Word);
        controller->RevealLetterHint();
        world.host.StepSeconds(1.0f);
        // Spells just the first letter of the last word; false leaves the pointer pressed, so the
        // selected state is still on screen when it is probed.
        world.Spell(level->WordVectors().back().WordHintPair->Word.substr(0, 1), false);
        world.host.StepSeconds(0.5f);
        ExpectReadable("game screen, " + theme);
        // Lets go of the held letter before the clue panel opens.
        world.driver.Release(world.driver.Center(*static_cast<RectTransform*>(world.Find("Wheel Disc")->transform())));
        controller->RevealDescriptiveHint();
        world.host.StepSeconds(1.0f);
        ExpectReadable("clue panel, " + theme);
        // Closes the clue panel, so that it does not cover the next theme's game screen or the
        // pause button.
        world.Click("Dim");
    }
    world.Click("Pause Button");
    ExpectReadable("in-game menu");
    world.Click("Resume Button");
    world.WithAdsOverlays(ExpectReadable);
    player.SolveLevel();
    // Leaves the results and the menu time to appear before they are probed.
    world.host.StepSeconds(3.0f);
    ExpectReadable("results and finish menu");
}

}  // namespace
}  // namespace LayoutTests
