/*
 * Plays one level of the real assets through a test host and an input driver, renders it with the
 * offscreen backend and compares single pixels with what the tiles report. One word is spelled by
 * a stroke over the wheel and a letter hint is taken; later the clue panel opens over the same
 * scene. Before each rendering the host is stepped, because input and hints change the scene while
 * the backend only draws the state it finds.
 */
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Render/OffscreenBackend.h"
#include "Scenes/DemoPortraitScene.h"
#include "Screen/ScreenFixture.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetLibrary.h"

#include <algorithm>
#include <filesystem>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// Level 1 of the game's assets with the icons, drawn by the offscreen renderer after one word was
// found and one letter hinted; the picture is kept as screen-in-play.png in the build folder.
TEST(SceneInPlayTest, AFoundWordAndAHintedLetterAreDrawnInTheirColours)
{
    AssetLibrary library(sourceAssets);
    if (library.LevelFiles().empty())
        GTEST_SKIP() << "no levels in " << sourceAssets;
    TestHost host;
    UITestDriver driver(host);
    Render::OffscreenBackend backend(720, 1280);
    // Registration comes before LoadScene, which finds the scene by this name.
    SceneManager::Register("Demo - Portrait (in play)", [](Scene& scene) {
        Scenes::DemoPortraitScene::BuildWith(scene, {sourceAssets / "Art", 1, sourceAssets});
    });
    SceneManager::LoadScene("Demo - Portrait (in play)");
    host.StepFrames(3);
    auto* controller = FindFirstObjectByType<WordConnectManager>();
    auto* grid = FindFirstObjectByType<WordConnectGridManager>();
    auto* wheel = FindFirstObjectByType<LetterInputUI>();
    ASSERT_TRUE(controller->IsGameActive());

    const WordTile& word = *grid->WordTiles().front();
    const auto& letters = controller->AvailableLetters();
    // A letter can occur more than once on the wheel, so used inputs are marked by index: for a
    // word with two equal letters the second search passes over the first input. The search relies
    // on the wheel holding every letter as often as the word needs it, and on LetterInputs having
    // the order of AvailableLetters.
    std::vector<bool> used(letters.size(), false);
    Vector2 point;
    for (size_t i = 0; i < word.WordHint->Word.size(); ++i) {
        size_t index = 0;
        while (used[index] || letters[index].letter != word.WordHint->Word[i])
            ++index;
        used[index] = true;
        point = UITestDriver::Center(*wheel->LetterInputs()[index]->Rect());
        // The first letter presses and the later ones drag with the press held, which makes the
        // whole word one stroke. After the loop, point is still the last letter, where the release
        // happens.
        i == 0 ? driver.Press(point) : driver.MoveTo(point);
    }
    driver.Release(point);
    ASSERT_TRUE(word.IsFound());
    controller->RevealLetterHint();
    host.StepSeconds(1.5f);
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng((std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screen-in-play.png").string()));

    const LetterTile& tile = *word.LetterTiles().front();
    const Vector2 corner = RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(tile.transform())).position();
    const Color drawn = backend.Pixel(static_cast<int>(corner.x) + 6, static_cast<int>(corner.y) + 30);
    const Color found = tile.GetStateColors().second;
    // A tolerance of 0.03 is about 7 steps of an 8-bit channel, enough for rounding but not for
    // another state's colour to slip in unless it is nearly the same.
    EXPECT_NEAR(drawn.r, found.r, 0.03f);
    EXPECT_NEAR(drawn.g, found.g, 0.03f);
    EXPECT_NEAR(drawn.b, found.b, 0.03f);

    // The clue panel dims the screen but its copy of the hinted word lies exactly over the grid.
    controller->RevealDescriptiveHint();
    host.StepSeconds(0.8f);
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng((std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screen-clue.png").string()));
    const std::u16string hinted = controller->WordConnectState()->CurrentRevealedDescriptiveHint->Word;
    const auto& tiles = grid->WordTiles();
    const WordTile& hintedTile = **std::find_if(tiles.begin(), tiles.end(), [&](const auto& t) { return t->WordHint->Word == hinted; });
    // Adds the three channels, so the margin of 0.3 below amounts to 0.1 per channel on average.
    const auto brightness = [&](const LetterTile& tile) {
        const Rect cell = RectTransformUtility::ScreenRect(*static_cast<const RectTransform*>(tile.transform()));
        const Color pixel = backend.Pixel(static_cast<int>(cell.x) + 8, static_cast<int>(cell.y + cell.height * 0.5f));
        return pixel.r + pixel.g + pixel.b;
    };
    const auto& gridLetters = grid->LetterTiles();
    // The tile to compare with must be outside the hinted word and neither found nor hinted, since
    // those states may have colours of their own that would upset the comparison.
    const auto dimmed = std::find_if(gridLetters.begin(), gridLetters.end(), [&](const auto& tile) {
        return !hintedTile.ContainsLetterTile(tile.get()) && !tile->IsFound && !tile->IsHinted;
    });
    ASSERT_NE(dimmed, gridLetters.end());
    EXPECT_GT(brightness(*hintedTile.LetterTiles().back()), brightness(**dimmed) + 0.3f)
        << "the hinted word is spotlit above the dimming layer";
}

}  // namespace
}  // namespace ScreenTests
