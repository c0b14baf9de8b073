#include "Engine/Core/LogCapture.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/Button.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectKeyboard.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "Progress/ProgressRules.h"
#include "Progress/ProgressStore.h"
#include "Runtime/DailyResultsUI.h"
#include "Scenes/Support/ShellFixture.h"
#include "Support/TempFolder.h"
#include "WordConnect/Daily/DailyPuzzle.h"
#include "WordConnect/Demo/Scripts/DailyChallenge.h"
#include "WordConnect/Demo/Scripts/DailyChallengeEntry.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace ShellTests {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Korvel::WordConnect::DailyResult;
using Korvel::WordConnect::DailyResultQueue;
using Korvel::WordConnect::DailyResultsUI;
using Korvel::WordConnect::DailyStreakStore;
using Korvel::WordConnect::ProgressRules;
using Korvel::WordConnect::ProgressStore;
using Vyn::MinigameBase::LevelSelect::LevelSelectKeyboard;
using Vyn::WordConnect::Daily::DailyDate;
using Vyn::WordConnect::Daily::DailyPuzzle;
using Vyn::WordConnect::Demo::DailyChallenge;
using Vyn::WordConnect::Demo::DailyChallengeEntry;

// 01:00 on 25 December in Vietnam is still the 24th in UTC.
const auto christmasInVietnam = std::chrono::sys_days{std::chrono::December / 24 / 2026} + 18h;

class DailyChallengeTest : public ShellFixture {
protected:
    DailyChallengeTest()
    {
        challenge = FindFirstObjectByType<DailyChallenge>();
        challenge->SetClock([this] { return now; });
        dailyResults = FindFirstObjectByType<DailyResultsUI>();
    }

    // Through the level select's entry; returns what the player made of it, once its results show.
    DailyResult PlayDaily()
    {
        Click("Daily Entry");
        host.Step();
        EXPECT_TRUE(handler->IsDailyLevel());
        player->SolveLevel();
        WaitForResults();
        EXPECT_TRUE(dailyResults->IsShown());
        return DailyResultQueue::Pending().back();
    }

    void BackToTheLevelSelect()
    {
        Click("Home Button");
        player->WaitForLevelSelect();
    }

    std::string EntryStatus() const { return TextOf("Daily Status"); }
    bool StreakShown() const { return Find("Daily Streak")->activeSelf(); }

    std::chrono::system_clock::time_point now = christmasInVietnam;
    DailyChallenge* challenge = nullptr;
    DailyResultsUI* dailyResults = nullptr;
};

// The day's puzzle on the normal game screen, named by its day; its results on a card of their
// own, and nothing of it in the sixty levels' progress.
TEST_F(DailyChallengeTest, TheEntryPlaysTodaysPuzzleAndLeavesTheLevelsAsTheyWere)
{
    EXPECT_EQ(EntryStatus(), DailyChallengeEntry::NotPlayedText);
    EXPECT_FALSE(StreakShown());
    const auto before = ProgressStore::Snapshot();

    Click("Daily Entry");
    host.Step();
    EXPECT_FALSE(handler->IsLevelSelectionVisible());
    EXPECT_EQ(handler->CurrentLevel(), 0);
    EXPECT_EQ(TextOf("Level Title"), "NGÀY 25/12");
    const auto expected = DailyPuzzle::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets").Generate(*DailyDate::Parse("2026-12-25"));
    ASSERT_EQ(controller->Configuration()->WordVectors().size(), expected->WordVectors().size());
    for (size_t i = 0; i < expected->WordVectors().size(); ++i)
        EXPECT_EQ(controller->Configuration()->WordVectors()[i].WordHintPair->Word, expected->WordVectors()[i].WordHintPair->Word);

    const auto report = player->SolveLevel();
    WaitForResults();
    EXPECT_TRUE(dailyResults->IsShown());
    EXPECT_FALSE(results->Panel()->activeSelf()) << "a level's results card stays away";
    EXPECT_TRUE(popup->Group()->interactable()) << "the finish menu, to replay or leave";
    EXPECT_EQ(TextOf("Daily Results Date"), "25/12/2026");
    EXPECT_EQ(AmountOf("Daily Results Score"), std::to_string(static_cast<int>(report.result.displayScore)));
    EXPECT_EQ(AmountOf("Daily Results Streak"), "1 ngày");
    EXPECT_EQ(TextOf("Daily Board Line"), DailyResultsUI::BoardLine({})) << "no account service here";
    EXPECT_EQ(DailyResultQueue::Pending(),
              (std::vector<DailyResult>{{"2026-12-25", static_cast<int32_t>(report.result.displayScore), report.result.timeTaken, 0}}));
    EXPECT_EQ(ProgressStore::Snapshot(), before);

    BackToTheLevelSelect();
    EXPECT_FALSE(dailyResults->IsShown());
    EXPECT_EQ(EntryStatus(), DailyChallengeEntry::CompletedText);
    EXPECT_TRUE(StreakShown());
    EXPECT_EQ(TextOf("Days"), "Chuỗi 1 ngày");
    EXPECT_FALSE(ButtonFor(2)->ClickableButton()->IsInteractable()) << "level 2 still locked";
}

// Day after day through the entry: the run grows, a replay changes nothing but keeps the better
// result queued, and a missed day starts it again.
TEST_F(DailyChallengeTest, TheStreakGrowsDayByDayAReplayChangesNothingAndAMissedDayEndsIt)
{
    PlayDaily();
    BackToTheLevelSelect();
    now += 24h;
    host.Step();
    EXPECT_EQ(EntryStatus(), DailyChallengeEntry::NotPlayedText);
    EXPECT_EQ(TextOf("Days"), "Chuỗi 1 ngày") << "today's puzzle can still keep it going";
    const DailyResult second = PlayDaily();
    EXPECT_EQ(second.date, "2026-12-26");
    EXPECT_EQ(AmountOf("Daily Results Streak"), "2 ngày");
    BackToTheLevelSelect();

    PlayDaily();
    EXPECT_EQ(AmountOf("Daily Results Streak"), "2 ngày");
    EXPECT_EQ(DailyStreakStore::Snapshot().length, 2);
    EXPECT_EQ(DailyResultQueue::Pending().size(), 2u) << "one result per day";
    BackToTheLevelSelect();

    now += 48h;
    host.Step();
    EXPECT_FALSE(StreakShown()) << "a day was missed";
    PlayDaily();
    EXPECT_EQ(AmountOf("Daily Results Streak"), "1 ngày");
}

// The keyboard reaches the entry above the levels: up from the first row, down back to where it
// was; Enter plays it. Hints spent in it go with the result.
TEST_F(DailyChallengeTest, UpFromTheFirstRowFocusesTheEntryAndEnterPlaysIt)
{
    auto* keys = FindFirstObjectByType<LevelSelectKeyboard>();
    keys->PressKey(KeyCode::RightArrow);
    keys->PressKey(KeyCode::RightArrow);
    EXPECT_EQ(keys->FocusIndex(), 1);
    keys->PressKey(KeyCode::UpArrow);
    EXPECT_TRUE(keys->EntryFocused());
    EXPECT_TRUE(Find("Daily Entry")->transform()->Find("Focus Ring")->gameObject()->activeSelf());
    EXPECT_FALSE(keys->FocusedButton()->IsFocused());
    keys->PressKey(KeyCode::DownArrow);
    EXPECT_FALSE(keys->EntryFocused());
    EXPECT_EQ(keys->FocusIndex(), 1);

    keys->PressKey(KeyCode::UpArrow);
    keys->PressKey(KeyCode::Return);
    host.Step();
    ASSERT_TRUE(handler->IsDailyLevel());
    controller->RevealLetterHint();
    player->SolveLevel();
    EXPECT_EQ(DailyResultQueue::Pending().back().hintsUsed, 1);
}

// Assets whose word folder has no clue bank: the game's levels, and no daily puzzle.
class AssetsWithoutClues {
public:
    AssetsWithoutClues()
    {
        const std::filesystem::path source = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (entry.path().filename() != "Words")
                std::filesystem::create_directory_symlink(entry.path(), Root() / entry.path().filename());
        }
        std::filesystem::create_directory(Root() / "Words");
        std::filesystem::copy_file(source / "Words" / "vi-words.json", Root() / "Words" / "vi-words.json");
    }
    std::filesystem::path Root() const { return folder_.Path(); }

private:
    TestSupport::TempFolder folder_;
};

class DailyChallengeWithoutCluesTest : public ::testing::Test, protected AssetsWithoutClues, protected FreshDataFolder, public ShellWorld {
protected:
    DailyChallengeWithoutCluesTest() : ShellWorld(Root(), dataFolder.Path()) {}
};

// A puzzle that cannot be made is said once in the log and on the entry, which then takes no press;
// the levels play on.
TEST_F(DailyChallengeWithoutCluesTest, TheEntrySaysThereIsNoPuzzleAndTheLevelsPlayOn)
{
    Engine::LogCapture log;
    Click("Daily Entry");
    host.Step();
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    EXPECT_FALSE(controller->IsGameActive());
    EXPECT_TRUE(log.Contains("cannot be made"));
    EXPECT_EQ(TextOf("Daily Status"), DailyChallengeEntry::UnavailableText);
    EXPECT_FALSE(Find("Daily Entry")->GetComponent<Button>()->IsInteractable());
    player->OpenLevel(1);
    EXPECT_TRUE(controller->IsGameActive());
}

}  // namespace
}  // namespace ShellTests
