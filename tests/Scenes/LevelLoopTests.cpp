/*
 * Drives the whole game shell headlessly through a level's life: a test opens a level, ends it
 * with a made-up result or by solving it, waits for the results, then compares what the progress
 * store, the level select buttons, the results panel and the popup menu show. Finishing, waiting
 * and checking must come in that order, because the panels fade in over stepped frames. The later
 * tests put a file where the data folder belongs and follow the storage notice as saves fail and
 * then succeed.
 */
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"
#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "Scenes/Support/ShellFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>


namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;
using Vyn::WordConnect::WordConnectResult;
using Vyn::WordConnect::Demo::ResultsUI;
using Vyn::WordConnect::Editor::WordConnectLevelSelectHandler;

class LevelLoopTest : public ShellFixture {
protected:
    // A file where the data folder should be: progress can be neither read nor saved.
    std::filesystem::path BreakTheDataFolder() const
    {
        // The stream is a temporary, so the file is written and closed before the store looks at
        // it. The path has to be switched before Initialize, or the store would load from the
        // folder that still works. The path is returned so that a caller can delete the file and
        // let saves succeed again.
        const std::filesystem::path notAFolder = dataFolder.Path() / "data";
        std::ofstream(notAFolder) << "a file where the data folder should be";
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(notAFolder);
        ProgressStore::Initialize();
        return notAFolder;
    }
};

TEST_F(LevelLoopTest, AFreshProfileShowsLevelOneOpenWithoutStarsAndTheRestOfThePageLocked)
{
    // The count is asserted, not just expected, because the lines below look up buttons by level
    // up to 15.
    ASSERT_EQ(Screen().LevelButtons().size(), 15u);
    EXPECT_TRUE(ButtonFor(1)->ClickableButton()->interactable());
    EXPECT_FALSE(ButtonFor(1)->LockImage()->gameObject()->activeSelf());
    EXPECT_EQ(ButtonFor(1)->ShownStars(), 0);
    EXPECT_EQ(ButtonFor(1)->LevelNumberText()->text(), "1");
    for (int level = 2; level <= 15; ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(ButtonFor(level)->LockImage()->gameObject()->activeSelf());
        EXPECT_FALSE(ButtonFor(level)->StarsParent()->activeSelf());
        EXPECT_FALSE(ButtonFor(level)->ClickableButton()->interactable());
    }
}

TEST_F(LevelLoopTest, FinishingLevelOneWithTwoThirdsShowsTwoStarsUnlocksLevelTwoAndTheResults)
{
    player->OpenLevel(1);
    EXPECT_EQ(TextOf("Level Title"), "MÀN 1");
    // A final score of 0.6 is 1.8 thirds, which rounds to 2: two stars on the button and the
    // panel, and 2/3 in the store. The 65 seconds are read back below as 01:05.
    FinishWith(WordConnectResult(65.0f, 0.6f, 700.0f));
    WaitForResults();

    EXPECT_EQ(ButtonFor(1)->ShownStars(), 2);
    EXPECT_TRUE(ButtonFor(2)->ClickableButton()->interactable());
    EXPECT_FALSE(ButtonFor(2)->LockImage()->gameObject()->activeSelf());
    EXPECT_TRUE(ButtonFor(3)->LockImage()->gameObject()->activeSelf());
    // The stored levels are indexed from zero, so level 1 is entry 0.
    const auto stored = ProgressStore::Snapshot().levels[0];
    EXPECT_TRUE(stored.completed);
    EXPECT_FLOAT_EQ(stored.score, 2.0f / 3.0f);

    ASSERT_TRUE(results->Panel()->activeInHierarchy());
    EXPECT_FLOAT_EQ(results->Panel()->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(TextOf("Results Title"), "TUYỆT VỜI!");
    EXPECT_EQ(results->ShownStars(), 2);
    EXPECT_EQ(TextOf("Results Level"), "MÀN 1");
    EXPECT_EQ(AmountOf("Results Time"), "01:05");
    EXPECT_TRUE(results->NextLevelButton()->gameObject()->activeSelf());
    // The menu shows the finish under the results, without the resume button.
    EXPECT_EQ(popup->Title()->text(), "GAME FINISHED");
    EXPECT_FALSE(popup->ResumeButton()->gameObject()->activeSelf());
}

TEST_F(LevelLoopTest, TheResultsTitleGradesTheStarsWithHalvesToEven)
{
    // The titles follow the star count, score × 3 with halves going to the even number. So 5/6
    // gives 2.5 and 2 stars, while 0.84 gives 2.52 and 3 stars; 1/6 gives 0.5 and no star. One
    // star and none share a title.
    const struct {
        float finalScore;
        const char* title;
    } cases[] = {
        {5.0f / 6.0f, "TUYỆT VỜI!"}, {0.84f, "XUẤT SẮC!"}, {0.9f, "XUẤT SẮC!"},   {0.6f, "TUYỆT VỜI!"},
        {0.5f, "TUYỆT VỜI!"},        {0.4f, "CHIẾN THẮNG!"}, {1.0f / 6.0f, "CHIẾN THẮNG!"}, {0.0f, "CHIẾN THẮNG!"},
    };
    player->OpenLevel(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalScore);
        EXPECT_STREQ(ResultsUI::TitleFor(ResultsUI::StarCount(c.finalScore)), c.title);
    }
    // The same tie is run through a real finish, so the panel is held to the grading checked
    // above: 5/6 must not be rounded up to three stars.
    FinishWith(WordConnectResult(12.0f, 5.0f / 6.0f, 1000.0f));
    WaitForResults();
    EXPECT_EQ(TextOf("Results Title"), "TUYỆT VỜI!");
}

TEST_F(LevelLoopTest, TheStoredScoreIsTheFinalScoreInThirdsHalvesToEven)
{
    // The rounding is to whole thirds with ties to even: 0.5 is 1.5 thirds and becomes 2/3, 1/6 is
    // half a third and becomes 0, 0.95 is 2.85 thirds and becomes 1. Scores outside 0 to 1 end at
    // the nearer bound, as 1.4 and -0.2 show.
    const struct {
        float finalScore;
        float score;
    } cases[] = {
        {0.5f, 2.0f / 3.0f}, {1.0f / 6.0f, 0.0f}, {5.0f / 6.0f, 2.0f / 3.0f}, {1.0f / 3.0f, 1.0f / 3.0f},
        {1.4f, 1.0f},        {-0.2f, 0.0f},       {0.95f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finalScore);
        EXPECT_FLOAT_EQ(WordConnectLevelSelectHandler::ScoreInThirds(c.finalScore), c.score);
    }
}

TEST_F(LevelLoopTest, TheNextLevelButtonStartsLevelTwoAndClosesBothPanels)
{
    player->OpenLevel(1);
    FinishWith(WordConnectResult(20.0f, 1.0f, 900.0f));
    WaitForResults();
    player->PressNextLevel();
    // The level, its configuration and its title change with the press itself, so they are checked
    // before any further time is stepped here.
    EXPECT_EQ(handler->CurrentLevel(), 2);
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_EQ(controller->Configuration(), handler->GetConfig(2));
    EXPECT_FALSE(handler->IsLevelSelectionVisible());
    EXPECT_EQ(TextOf("Level Title"), "MÀN 2");
    // The two panels fade out, so their hidden state can be checked only after this second.
    host.StepSeconds(1.0f);
    EXPECT_FALSE(results->Panel()->activeSelf());
    EXPECT_FLOAT_EQ(popup->Group()->alpha(), 0.0f);
    EXPECT_FALSE(popup->Group()->blocksRaycasts());
}

// A second press would ask for level 3 (locked: the level select would come up over level 2) or,
// with level 3 unlocked, skip level 2.
TEST_F(LevelLoopTest, ASecondPressWhileTheResultsFadeOutIsIgnored)
{
    player->OpenLevel(1);
    FinishWith(WordConnectResult(20.0f, 1.0f, 900.0f));
    WaitForResults();
    // The test steps no time between the two clicks, so the second arrives before the results have
    // gone.
    Click(results->NextLevelButton()->gameObject());
    Click(results->NextLevelButton()->gameObject());
    host.StepSeconds(1.0f);
    EXPECT_EQ(handler->CurrentLevel(), 2);
    EXPECT_FALSE(handler->IsLevelSelectionVisible());
}

TEST_F(LevelLoopTest, LevelSixtyHasNoNextLevel)
{
    // Finishing a level unlocks the one after it, so levels 1 to 59 are completed to make level 60
    // open to play.
    for (int level = 1; level < 60; ++level)
        ProgressStore::CompleteLevel(level, 1.0f);
    player->OpenLevel(60);
    FinishWith(WordConnectResult(30.0f, 1.0f, 900.0f));
    WaitForResults();
    EXPECT_FALSE(handler->HasNextLevel());
    EXPECT_FALSE(results->NextLevelButton()->gameObject()->activeSelf());
    EXPECT_EQ(TextOf("Results Level"), "MÀN 60");
    handler->NextLevel();  // what the results screen does without a next level
    host.StepSeconds(0.8f);
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    EXPECT_EQ(handler->CurrentLevel(), 60);
}

// Level 1 played through the wheel as a player would: its stars are those of its real score.
TEST_F(LevelLoopTest, ALevelSolvedThroughTheWheelRecordsItsStars)
{
    player->OpenLevel(1);
    // The score depends on real play, so the checks below compare with the report instead of fixed
    // numbers.
    const auto report = player->SolveLevel();
    EXPECT_EQ(report.level, 1);
    EXPECT_FALSE(controller->IsGameActive());
    EXPECT_GT(report.result.displayScore, 0.0f);
    WaitForResults();
    EXPECT_EQ(ButtonFor(1)->ShownStars(), report.stars);
    EXPECT_EQ(results->ShownStars(), ButtonFor(1)->ShownStars()) << "the panel shows the stars stored";
    EXPECT_TRUE(ButtonFor(2)->ClickableButton()->interactable());
    EXPECT_EQ(AmountOf("Results Total"), ResultsUI::FormatFloat(report.result.displayScore));
}

}  // namespace
}  // namespace ShellTests

namespace ShellTests {
namespace {

// Saves that fail show on the level select, with the reason, until one succeeds.
TEST_F(LevelLoopTest, TheLevelSelectSaysWhyProgressCannotBeSavedUntilASaveSucceeds)
{
    // The notice is found while it is still inactive, and the same pointer serves for the whole
    // test.
    GameObject* notice = Find("Storage Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf());

    const std::filesystem::path notAFolder = BreakTheDataFolder();
    // The notice follows the store on a stepped frame, so each change to the store here is
    // followed by one Step before the notice is read.
    host.Step();
    ASSERT_TRUE(notice->activeSelf());
    const auto* label = notice->GetComponentInChildren<TextLabel>(true);
    EXPECT_EQ(label->text(), "Không đọc được dữ liệu đã lưu: đường dẫn dữ liệu không phải là thư mục.");

    // Completing a level makes the store try to save, which turns the message from a failed read
    // into a failed save.
    ProgressStore::CompleteLevel(1, 1.0f);
    host.Step();
    EXPECT_EQ(label->text(), "Không lưu được tiến độ: đường dẫn dữ liệu không phải là thư mục. Sẽ tự thử lại sau vài giây.");

    // With the file gone the path is free for a folder. The explicit retry spares the test the
    // wait of a few seconds that the message announces.
    std::filesystem::remove(notAFolder);
    ProgressStore::RetrySave();
    host.Step();
    EXPECT_FALSE(notice->activeSelf());
}

// On each axis the shared length is the smaller maximum minus the larger minimum, negative when
// the rectangles are apart. Both lengths must exceed half a unit, so edges that merely touch do
// not count: spans 0 to 100 and 99.7 to 150 share 0.3 and pass as separate.
bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float tolerance = 0.5f;
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > tolerance &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > tolerance;
}

// The notice has a band of its own: on a phone, a tablet and a short wide window alike it lies on
// none of the level buttons, the arrows or the page dots.
TEST_F(LevelLoopTest, TheStorageNoticeLiesOnNoButtonAtAnyScreenShape)
{
    GameObject* notice = Find("Storage Notice");
    ASSERT_NE(notice, nullptr);
    BreakTheDataFolder();
    for (const auto& [width, height] : {std::pair{450, 975}, {800, 1280}, {1280, 720}, {975, 450}}) {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height);
        Engine::Screen::SetSize(width, height);
        // The new size needs a frame to reach the layout before any rectangle is measured.
        host.Step();
        ASSERT_TRUE(notice->activeInHierarchy()) << screen;
        // Both rectangles are taken in screen space, since the notice and the buttons may hang
        // under different parents.
        const Rect shown = RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(notice->transform()));
        int levelButtons = 0;
        for (const Button* button : Screen().gameObject()->GetComponentsInChildren<Button>()) {
            const Rect rect = RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(button->transform()));
            EXPECT_FALSE(Overlap(shown, rect)) << screen << ": " << button->gameObject()->name();
            // The comparison adds 1 for a level button and 0 for another button. The total keeps
            // the test honest: had the search found no buttons, the overlap check would pass
            // without testing anything.
            levelButtons += button->GetComponent<Vyn::MinigameBase::LevelSelect::LevelButton>() != nullptr;
        }
        EXPECT_EQ(levelButtons, 15) << screen;
    }
}

}  // namespace
}  // namespace ShellTests
