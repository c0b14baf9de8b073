#include "MinigameBase/Runtime/UI/SettingsPanel.h"
#include "Scenes/Support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace LayoutTests {
namespace {

// The settings panel as a player sees it over the level select, kept in the build folder's
// screenshots/: settings-<shape>.png (docs/screenshots/settings.png is the 720 × 1280 one).
class SettingsPicture : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(SettingsPicture, IsDrawnOverTheLevelSelect)
{
    GameWorld world(GetParam());
    world.OpenIntro(12);
    world.EnterGame();
    world.Click("Level Select Settings Button");
    ASSERT_TRUE(Engine::FindFirstObjectByType<Vyn::MinigameBase::UI::SettingsPanel>()->IsOpen());
    const auto folder = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    world.fonts.RenderFrame();
    EXPECT_TRUE(world.fonts.SavePng((folder / ("settings-" + GetParam().Name() + ".png")).string()));
}

std::string NameOf(const ::testing::TestParamInfo<ScreenShape>& info) { return info.param.Name(); }

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsPicture,
                         ::testing::Values(ScreenShape{720, 1280}, ScreenShape{1080, 2340, 132, 63}, ScreenShape{1280, 720}),
                         NameOf);

}  // namespace
}  // namespace LayoutTests
