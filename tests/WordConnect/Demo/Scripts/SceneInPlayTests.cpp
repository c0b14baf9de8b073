#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"
#include "Progress/WalletStore.h"
#include "Render/OffscreenBackend.h"
#include "Scenes/DemoPortraitScene.h"

#include "WordConnect/Demo/Scripts/FirstLevelTutorial.h"
#include "WordConnect/Demo/Scripts/LetterHintUI.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"
#include "WordConnect/Demo/Scripts/SpelledWordUI.h"
#include "WordConnect/Demo/Scripts/StreakUI.h"
#include "WordConnect/Demo/Scripts/Support/ScratchData.h"
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/WordFeedbackUI.h"
#include "WordConnect/Demo/Scripts/WordHintUI.h"
#include "WordConnect/Demo/Support/SpellOnWheel.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"

#include <algorithm>
#include <filesystem>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

float Brightness(const Render::OffscreenBackend& backend, const RectTransform& rect)
{
    const Rect area = RectTransformUtility::ScreenRect(rect);
    const Color pixel = backend.Pixel(static_cast<int>(area.x) + 8, static_cast<int>(area.y + area.height * 0.5f));
    return pixel.r + pixel.g + pixel.b;
}

// A picture for the documentation, kept in screenshots/ of the build folder.
void KeepPicture(Render::OffscreenBackend& backend, const std::string& name)
{
    const auto folder = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng((folder / name).string()));
}

// The game screen with the icons on the offscreen renderer, playing `level` of the game's assets.
class DrawnScene {
public:
    explicit DrawnScene(int level)
    {
        SceneManager::Register("Demo - Portrait (drawn)", [level](Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, {sourceAssets / "Art", level, sourceAssets});
        });
        SceneManager::LoadScene("Demo - Portrait (drawn)");
        host.StepFrames(3);
        controller = FindFirstObjectByType<WordConnectManager>();
        grid = FindFirstObjectByType<WordConnectGridManager>();
        wheel = FindFirstObjectByType<LetterInputUI>();
    }

    ScratchData data;
    TestHost host;
    UITestDriver driver{host};
    Render::OffscreenBackend backend{720, 1280};
    WordConnectManager* controller = nullptr;
    WordConnectGridManager* grid = nullptr;
    LetterInputUI* wheel = nullptr;
};

// The clue panel on level 3's across word "xem": its three cells stand bright above the dimming
// layer and the cell of "em" above it stays dim (clue-spotlight-across.png).
TEST(SceneInPlayTest, TheClueSpotlightOnAnAcrossWordLightsItsCells)
{
    DrawnScene scene(3);
    ASSERT_TRUE(scene.controller->IsGameActive());
    for (const auto& hint : scene.controller->WordConnectState()->HintOptions)
        hint->DescriptionRevealed = hint->Word != u"xem";
    scene.controller->RevealDescriptiveHint();
    scene.host.StepSeconds(0.8f);
    KeepPicture(scene.backend, "clue-spotlight-across.png");

    const auto& tiles = scene.grid->WordTiles();
    const auto tileOf = [&](const std::u16string& word) -> const WordTile& {
        return **std::find_if(tiles.begin(), tiles.end(), [&](const auto& tile) { return tile->WordHint->Word == word; });
    };
    const auto rectOf = [](const Ref<LetterTile>& tile) -> const RectTransform& { return *static_cast<RectTransform*>(tile->transform()); };
    const float dim = Brightness(scene.backend, rectOf(tileOf(u"em").LetterTiles()[0]));  // e, above the across word
    for (const auto& letter : tileOf(u"xem").LetterTiles())
        EXPECT_GT(Brightness(scene.backend, rectOf(letter)), dim + 0.3f) << "a cell of xem is not spotlit";
}

// Level 1 solved slowly through the wheel, for two of three stars: the results panel draws the
// stars of its score (results-stars.png).
TEST(SceneInPlayTest, TheResultsPanelDrawsTheStarsEarned)
{
    DrawnScene scene(1);
    ASSERT_TRUE(scene.controller->IsGameActive());
    const auto words = scene.controller->Configuration()->WordVectors();
    for (const WordVector& vector : words) {
        scene.host.StepSeconds(25.0f);
        TestSupport::SpellOnWheel(scene.driver, *scene.controller, *scene.wheel, vector.WordHintPair->Word);
    }
    ASSERT_FALSE(scene.controller->IsGameActive());
    scene.host.StepSeconds(ResultsUI::RevealSeconds + 0.2f);
    KeepPicture(scene.backend, "results-stars.png");

    const auto* results = FindFirstObjectByType<ResultsUI>();
    const int earned = results->ShownStars();
    EXPECT_EQ(earned, ResultsUI::StarCount(scene.controller->FinishedScore().FinalScore()));
    EXPECT_EQ(earned, 2);
    Transform* row = results->Panel()->transform()->Find("Results Safe Area/Results Card Area/Results Card/Results Stars");
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 3; ++i) {
        const auto* star = static_cast<RectTransform*>(row->GetChild(i)->Find("Star"));
        const Rect area = RectTransformUtility::ScreenRect(*star);
        const Color centre = scene.backend.Pixel(static_cast<int>(area.center().x), static_cast<int>(area.center().y));
        EXPECT_EQ(centre.r > 0.9f && centre.g > 0.6f && centre.b < 0.4f, i < earned) << "star " << i + 1;
    }
}

// A new player's first level: the tutorial hand over the wheel, pressing on the letters of a word
// (tutorial-hand.png).
TEST(SceneInPlayTest, TheTutorialHandIsDrawnOnTheWheel)
{
    DrawnScene scene(1);
    const auto* hand = static_cast<const RectTransform*>(FindFirstObjectByType<FirstLevelTutorial>()->transform()->Find("Tutorial Hand"));
    ASSERT_NE(hand, nullptr);
    scene.host.StepSeconds(0.7f);  // appeared and pressed, on its way to the second letter
    EXPECT_EQ(hand->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    KeepPicture(scene.backend, "tutorial-hand.png");
    const Rect area = RectTransformUtility::ScreenRect(*hand);
    const Color palm = scene.backend.Pixel(static_cast<int>(area.x + area.width * 0.62f), static_cast<int>(area.y + area.height * 0.3f));
    EXPECT_GT(palm.r + palm.g + palm.b, 2.8f) << "the white hand is drawn over the wheel";
}

// A wrong word shakes the bubble in its warning flash (feedback-wrong.png); a found word in a
// streak sends its points up from its tiles and the streak shows under the score
// (feedback-found.png).
TEST(SceneInPlayTest, TheWrongWordFlashAndTheFoundWordsPointsAreDrawn)
{
    DrawnScene scene(1);
    scene.host.StepSeconds(0.5f);
    TestSupport::SpellOnWheel(scene.driver, *scene.controller, *scene.wheel, u"tm");  // no word at all
    scene.host.StepFrames(4);
    KeepPicture(scene.backend, "feedback-wrong.png");
    const auto* bubble = static_cast<const RectTransform*>(FindFirstObjectByType<SpelledWordUI>()->transform());
    const Rect area = RectTransformUtility::ScreenRect(*bubble);
    const Color flash = scene.backend.Pixel(static_cast<int>(area.x + 24), static_cast<int>(area.center().y));
    EXPECT_GT(flash.r, flash.g + 0.25f) << "the bubble in its warning colour";

    scene.host.StepSeconds(1.5f);
    TestSupport::SpellOnWheel(scene.driver, *scene.controller, *scene.wheel, u"má");
    scene.host.StepSeconds(1.5f);
    TestSupport::SpellOnWheel(scene.driver, *scene.controller, *scene.wheel, u"mát");
    scene.host.StepSeconds(WordFeedbackUI::LetterFlightSeconds + 0.25f);
    KeepPicture(scene.backend, "feedback-found.png");
    const auto flights = FindFirstObjectByType<WordFeedbackUI>()->Flights();
    const auto points = std::find_if(flights.begin(), flights.end(), [](GameObject* f) { return f->name().starts_with("Points Popup"); });
    ASSERT_NE(points, flights.end());
    EXPECT_EQ((*points)->GetComponentInChildren<TextLabel>()->text(), "+120");
    EXPECT_EQ(FindFirstObjectByType<StreakUI>()->ShownStreak(), 2);
}

// Level 1 of the game's assets with the icons, drawn by the offscreen renderer after one word was
// found and one letter hinted; the picture is kept as screen-in-play.png in the build folder.
TEST(SceneInPlayTest, AFoundWordAndAHintedLetterAreDrawnInTheirColours)
{
    AssetLibrary library(sourceAssets);
    if (library.LevelFiles().empty())
        GTEST_SKIP() << "no levels in " << sourceAssets;
    ScratchData data;
    TestHost host;
    UITestDriver driver(host);
    Render::OffscreenBackend backend(720, 1280);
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
    TestSupport::SpellOnWheel(driver, *controller, *wheel, word.WordHint->Word);
    ASSERT_TRUE(word.IsFound());
    controller->RevealLetterHint();
    host.StepSeconds(1.5f);
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng((std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screen-in-play.png").string()));

    const LetterTile& tile = *word.LetterTiles().front();
    const Vector2 corner = RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(tile.transform())).position();
    const Color drawn = backend.Pixel(static_cast<int>(corner.x) + 6, static_cast<int>(corner.y) + 30);
    const Color found = tile.GetStateColors().second;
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
    const auto brightness = [&](const LetterTile& tile) {
        const Rect cell = RectTransformUtility::ScreenRect(*static_cast<const RectTransform*>(tile.transform()));
        const Color pixel = backend.Pixel(static_cast<int>(cell.x) + 8, static_cast<int>(cell.y + cell.height * 0.5f));
        return pixel.r + pixel.g + pixel.b;
    };
    const auto& gridLetters = grid->LetterTiles();
    const auto dimmed = std::find_if(gridLetters.begin(), gridLetters.end(), [&](const auto& tile) {
        return !hintedTile.ContainsLetterTile(tile.get()) && !tile->IsFound && !tile->IsHinted;
    });
    ASSERT_NE(dimmed, gridLetters.end());
    EXPECT_GT(brightness(*hintedTile.LetterTiles().back()), brightness(**dimmed) + 0.3f)
        << "the hinted word is spotlit above the dimming layer";
}

// Level 59's longest bonus words: the third on its way from the bubble to the bonus counter,
// which the two found before it already count (bonus-word-flight.png).
TEST(SceneInPlayTest, ABonusWordIsDrawnOnItsWayToTheCounter)
{
    DrawnScene scene(59);
    ASSERT_TRUE(scene.controller->LevelBonusWords());
    std::vector<std::u16string> words = scene.controller->LevelBonusWords()->All();
    ASSERT_GE(words.size(), 3u);
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    words.resize(3);
    for (size_t i = 0; i < words.size(); ++i) {
        TestSupport::SpellOnWheel(scene.driver, *scene.controller, *scene.wheel, words[i]);
        scene.host.StepSeconds(i + 1 < words.size() ? 1.0f : 0.3f);
    }
    KeepPicture(scene.backend, "bonus-word-flight.png");
    EXPECT_EQ(scene.controller->WordConnectState()->BonusWordsFound, words);
}

// Level 2 with its letter hints spent and 60 coins: the letter hint offers one for 35 coins, the
// word hint (90) is out of reach (hint-purchase.png).
TEST(SceneInPlayTest, ASpentHintButtonIsDrawnWithItsPrice)
{
    DrawnScene scene(2);
    auto* letterHint = FindFirstObjectByType<LetterHintUI>();
    while (scene.controller->WordConnectState()->LetterHintBalance > 0)
        scene.controller->RevealLetterHint();
    scene.controller->AddHints(0, -scene.controller->WordConnectState()->WordHintBalance, 0);
    Korvel::WordConnect::WalletStore::StageEarn(60);
    Korvel::WordConnect::WalletStore::Save();
    scene.host.StepSeconds(1.0f);
    KeepPicture(scene.backend, "hint-purchase.png");
    ASSERT_NE(letterHint->PriceTag(), nullptr);
    EXPECT_TRUE(letterHint->PriceTag()->activeSelf());
    EXPECT_TRUE(letterHint->HintButton()->interactable());
    EXPECT_FALSE(FindFirstObjectByType<WordHintUI>()->HintButton()->interactable());
}

}  // namespace
}  // namespace ScreenTests
