#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"
#include "Progress/ProgressRules.h"
#include "Scenes/Support/GameWorld.h"
#include "Scenes/Support/LayoutProbe.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace LayoutTests {
namespace {

using namespace Engine;
using Vyn::WordConnect::WordConnectManager;

class EveryScreenShape : public ::testing::TestWithParam<ScreenShape> {
protected:
    void ExpectFits(const std::string& screen) const
    {
        const LayoutProbe probe(GetParam().SafeArea(), GetParam().SmallestTextPixels());
        std::string report;
        for (const std::string& fault : probe.Faults())
            report += "\n  " + fault;
        EXPECT_TRUE(report.empty()) << screen << ":" << report;
    }

    // The clue panel's description box with each clue of the game.
    static void ExpectEveryClueFits()
    {
        TextLabel* description = GameWorld::Find("Description Popup")->GetComponentInChildren<TextLabel>();
        const std::string shown = description->text();
        const Rect area = description->TextArea(static_cast<RectTransform*>(description->transform())->rect());
        for (const auto& level : Vyn::WordConnect::AssetLibrary(GameWorld::sourceAssets).LoadPlayableLevels(Korvel::WordConnect::ProgressRules::LevelCount)) {
            for (const auto& pair : level->DictionaryAsset()->WordHintPairs) {
                description->SetText(Text::ToUtf8(pair->Hint));
                EXPECT_LE(description->layout().height, area.height + 0.5f) << description->text();
            }
        }
        description->SetText(shown);
    }

    GameWorld world{GetParam()};
};

// Every screen a player meets, in the order of play: the intro, the level select with the account
// panel and the settings, the daily puzzle with its results and leaderboard, a large level in play with the clue panel, the menu and the settings over
// it, a test advertisement and the consent dialog, the results with the finish menu, and the
// smallest wheel.
TEST_P(EveryScreenShape, EveryScreenFitsWithoutClippingOrOverlap)
{
    world.OpenIntro(58);
    ExpectFits("intro");
    App::AutoPlayer& player = world.EnterGame();
    ExpectFits("level select");

    world.WithAccountPanel([this](const std::string& view) { ExpectFits(view); });
    world.WithSettingsPanel("Level Select Settings Button", [this](const std::string& view) { ExpectFits(view); });
    world.WithDailyPuzzle([this](const std::string& view) { ExpectFits(view); });
    ExpectFits("level select after the daily puzzle");

    player.OpenLevel(59);
    world.host.StepSeconds(1.0f);
    ExpectFits("game screen, level 59");

    WordConnectManager::Instance()->RevealDescriptiveHint();
    world.host.StepSeconds(1.0f);
    ExpectFits("clue panel");
    ExpectEveryClueFits();
    world.Click("Dim");

    world.Click("Pause Button");
    ExpectFits("in-game menu");
    world.WithSettingsPanel("Menu Settings Button", [this](const std::string& view) { ExpectFits(view); });
    world.Click("Resume Button");

    world.WithAdsOverlays([this](const std::string& overlay) { ExpectFits(overlay); });

    player.SolveLevel();
    world.host.StepSeconds(3.0f);
    ExpectFits("results and finish menu");

    world.Click("Home Button");
    player.WaitForLevelSelect();
    player.OpenLevel(1);
    world.host.StepSeconds(1.0f);
    ExpectFits("game screen, level 1");
}

std::vector<std::string> FaultsOn(const ScreenShape& shape)
{
    return LayoutProbe(shape.SafeArea(), shape.SmallestTextPixels()).Faults();
}

Rect ScreenRectOf(const std::string& name)
{
    return RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(GameWorld::Find(name)->transform()));
}

// A desktop window turned from a phone's shape to a wide one and back while a level is played:
// the screen re-arranges on the next frame, and the wheel still spells.
TEST(LiveResize, AWindowResizedMidLevelReArrangesAndStaysPlayable)
{
    const ScreenShape phone{450, 975};
    const ScreenShape desktop{1280, 720};
    GameWorld world(phone);
    world.OpenIntro(0);
    world.EnterGame().OpenLevel(1);
    EXPECT_GT(ScreenRectOf("Grid Scroll View").yMin(), ScreenRectOf("Wheel Disc").yMax()) << "the grid above the wheel";

    Screen::SetSize(desktop.width, desktop.height);
    world.host.Step();
    EXPECT_THAT(FaultsOn(desktop), ::testing::IsEmpty());
    EXPECT_GT(ScreenRectOf("Wheel Disc").xMin(), ScreenRectOf("Grid Scroll View").xMax()) << "the wheel beside the grid";
    const Rect view = ScreenRectOf("Viewport");
    const Rect grid = ScreenRectOf("Grid");
    EXPECT_TRUE(grid.xMin() >= view.xMin() - 1 && grid.xMax() <= view.xMax() + 1 && grid.yMin() >= view.yMin() - 1 &&
                grid.yMax() <= view.yMax() + 1)
        << "the grid fitted to its new view";
    EXPECT_TRUE(std::abs(grid.width - view.width) < 1 || std::abs(grid.height - view.height) < 1);
    auto* controller = WordConnectManager::Instance();
    world.Spell(controller->Configuration()->WordVectors().front().WordHintPair->Word);
    EXPECT_EQ(controller->WordConnectState()->CorrectlyAddedWords.size(), 1u);

    Screen::SetSize(phone.width, phone.height);
    world.host.Step();
    EXPECT_THAT(FaultsOn(phone), ::testing::IsEmpty());
    EXPECT_GT(ScreenRectOf("Grid Scroll View").yMin(), ScreenRectOf("Wheel Disc").yMax());
}

std::string NameOf(const ::testing::TestParamInfo<ScreenShape>& info) { return info.param.Name(); }

INSTANTIATE_TEST_SUITE_P(Phones, EveryScreenShape,
                         ::testing::Values(ScreenShape{360, 640}, ScreenShape{450, 800}, ScreenShape{450, 975},
                                           ScreenShape{720, 1280}, ScreenShape{1080, 2340}, ScreenShape{1170, 2532},
                                           ScreenShape{1440, 3200}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(TabletsAndDesktops, EveryScreenShape,
                         ::testing::Values(ScreenShape{1536, 2048}, ScreenShape{2048, 1536}, ScreenShape{1280, 720},
                                           ScreenShape{1920, 1080}),
                         NameOf);
// A status bar with a camera cut-out above and a gesture bar below; a landscape window with a
// title strip.
INSTANTIATE_TEST_SUITE_P(SafeAreas, EveryScreenShape,
                         ::testing::Values(ScreenShape{450, 975, 60, 30}, ScreenShape{1080, 2340, 132, 63},
                                           ScreenShape{1536, 2048, 48, 40}, ScreenShape{1920, 1080, 72, 0}),
                         NameOf);

}  // namespace
}  // namespace LayoutTests
