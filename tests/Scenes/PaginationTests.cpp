/*
 * Tests how the level select is split into pages of 15 and what each page shows: numbers, stars,
 * locks and chapter tags. A press on an arrow or a dot changes the shared pagination state, which
 * starts a rebuild of the buttons and refuses further changes until it ends. For that reason the
 * tests wait for the rebuild between presses and before they read the new buttons. The chapter
 * tests start the same shell on an asset folder with chapters of their own.
 */
#include "Engine/Core/GameObject.h"
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageSelectorUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PaginationUI.h"
#include "Progress/ProgressStore.h"
#include "Scenes/Support/ShellFixture.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;
using Vyn::MinigameBase::LevelSelect::LevelDatabase;
using Vyn::MinigameBase::LevelSelect::PaginationManagement::PageDotUI;
using Vyn::MinigameBase::LevelSelect::PaginationManagement::PageSelectorUI;

class PaginationTest : public ShellFixture {
protected:
    // Pages count from zero, so page p begins at level 15 × p + 1: page 1 at 16 and page 3 at 46.
    int Page() const { return Screen().PaginationState()->CurrentPage; }
    bool ControlsEnabled() const { return Screen().PaginationState()->ControlsAreEnabled(); }
    Button* Arrow(const std::string& name) const { return Find(name)->GetComponent<Button>(); }
    const std::vector<Ref<PageDotUI>>& Dots() const { return FindFirstObjectByType<PageSelectorUI>()->Dots(); }
};

TEST_F(PaginationTest, TheNextButtonPressedTwiceQuicklyMovesOnePage)
{
    // The first press switches the controls off for the rebuild, so the second has no effect. Were
    // it accepted, the page would be 2 and the first level 31.
    Click("Next Button");
    Click("Next Button");
    WaitForRebuild();
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Screen().LevelButtons().front()->LevelNumber(), 16);
}

TEST_F(PaginationTest, TheControlsAreDisabledForTheOneSecondRebuild)
{
    Click("Next Button");
    EXPECT_FALSE(ControlsEnabled());
    EXPECT_FALSE(Arrow("Next Button")->enabled());
    EXPECT_FALSE(Arrow("Previous Button")->enabled());
    // The two steps lie on either side of the one-second rebuild: 0.9 s is still inside it, and
    // 0.9 + 0.25 = 1.15 s is past it.
    host.StepSeconds(0.9f);
    EXPECT_FALSE(ControlsEnabled());
    Screen().PaginationState()->SetPage(3);  // refused while the page appears
    EXPECT_EQ(Page(), 1);
    host.StepSeconds(0.25f);
    EXPECT_TRUE(ControlsEnabled());
    EXPECT_TRUE(Arrow("Next Button")->enabled());
    EXPECT_TRUE(Arrow("Previous Button")->enabled());
}

TEST_F(PaginationTest, PageFourShowsLevels46To60WithoutANextButton)
{
    for (int i = 0; i < 3; ++i) {
        // Each press needs its own wait, since a press during a rebuild is dropped and the loop
        // would then stop short of page 3.
        Click("Next Button");
        WaitForRebuild();
    }
    ASSERT_EQ(Page(), 3);
    const auto& buttons = Screen().LevelButtons();
    ASSERT_EQ(buttons.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(buttons[static_cast<size_t>(i)]->LevelNumber(), 46 + i);
        EXPECT_EQ(buttons[static_cast<size_t>(i)]->gameObject()->name(), "Level Button - " + std::to_string(46 + i));
    }
    EXPECT_FALSE(Find("Next Button")->activeSelf());
    EXPECT_TRUE(Find("Previous Button")->activeSelf());
    // The old page's buttons have shrunk away.
    EXPECT_EQ(FindObjectsByType<Vyn::MinigameBase::LevelSelect::LevelButton>().size(), 15u);
}

TEST_F(PaginationTest, ADotPressChangesThePageOnceEvenAfterTheControlsWereSwitchedOffAndOn)
{
    auto* paginationUI = FindFirstObjectByType<Vyn::MinigameBase::LevelSelect::PaginationManagement::PaginationUI>();
    // Switching the component off and on must not leave its dots connected twice, or one press
    // would be handled twice.
    paginationUI->SetEnabled(false);
    paginationUI->SetEnabled(true);
    ASSERT_EQ(Dots().size(), 4u);
    EXPECT_FALSE(Dots()[0]->DotButton()->interactable());  // the page shown
    Click(Dots()[2]->gameObject());
    EXPECT_EQ(Page(), 2);
    // LastPage still names the page that was left, as it should after a single change from 0 to 2.
    EXPECT_EQ(Screen().PaginationState()->LastPage, 0);
    WaitForRebuild();
    EXPECT_FLOAT_EQ(Dots()[2]->RectTransform()->sizeDelta().x, PageDotUI::ActiveWidth);
    EXPECT_FLOAT_EQ(Dots()[0]->RectTransform()->sizeDelta().x, PageDotUI::InactiveWidth);
    EXPECT_TRUE(Dots()[0]->DotButton()->interactable());
}

TEST_F(PaginationTest, SettingThePageShownRebuildsIt)
{
    // The Ref turns false once its object is destroyed. That is how the test tells that setting
    // the same page built new buttons instead of keeping the old ones.
    const Ref<GameObject> before = Screen().LevelButtons().front()->gameObject();
    Screen().PaginationState()->SetPage(0);
    WaitForRebuild();
    EXPECT_FALSE(before);
    EXPECT_EQ(Screen().LevelButtons().size(), 15u);
}

TEST_F(PaginationTest, StarsAreTheWholeThirdsOfTheScore)
{
    // Stars here are rounded down: 0.99 is 2.97 thirds and shows two stars, where the finish of a
    // level would have rounded it to three. The store takes the score as given, without rounding.
    ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
    ProgressStore::CompleteLevel(2, 0.99f);
    ProgressStore::CompleteLevel(3, 1.0f);
    Screen().RefreshProgress();
    WaitForRebuild();
    EXPECT_EQ(ButtonFor(1)->ShownStars(), 1);
    EXPECT_EQ(ButtonFor(2)->ShownStars(), 2);
    EXPECT_EQ(ButtonFor(3)->ShownStars(), 3);
    EXPECT_EQ(ButtonFor(4)->ShownStars(), 0);
    // Level 4 has no stars but is open, because level 3 has been completed.
    EXPECT_TRUE(ButtonFor(4)->ClickableButton()->interactable());
}

TEST_F(PaginationTest, LocksFollowTheProgressAndCannotBeSet)
{
    LevelDatabase database;
    database.SetLocked(5, false);
    // Data is indexed from zero, so entry 5 is level 6; it stays locked because the level before
    // it has not been completed.
    EXPECT_TRUE(database.Data()[5].locked);
    // Completion alone unlocks the next level, whatever the score: 0.5 for level 1 opens entry 1,
    // which is level 2.
    ProgressStore::CompleteLevel(1, 0.5f);
    EXPECT_FALSE(database.Data()[1].locked);  // reloaded by the store's change
    EXPECT_FLOAT_EQ(database.Data()[0].score, 0.5f);
    EXPECT_EQ(database.LevelCount(), 60);
}

// The game's assets under chapters of the test's own: "Một" 1–4, "Hai" 5–20, "Ba" 21–60.
struct ChapteredAssets {
    ChapteredAssets()
    {
        namespace fs = std::filesystem;
        // The large folders are linked to the real assets, while Chapters is a real folder, so the
        // test's chapter file never touches the source tree.
        const fs::path source = fs::path(WORDCONNECT_SOURCE_DIR) / "assets";
        for (const char* folder : {"Levels", "Dictionaries", "Themes", "Art", "Resources"})
            fs::create_directory_symlink(source / folder, Root() / folder);
        fs::create_directory(Root() / "Chapters");
        std::ofstream(Root() / "Chapters" / "chapters.json") << R"({"Chapters": [
          {"Name": "Một", "FirstLevel": 1, "LastLevel": 4, "ColorTheme": "Standard"},
          {"Name": "Hai", "FirstLevel": 5, "LastLevel": 20, "ColorTheme": "Ocean"},
          {"Name": "Ba", "FirstLevel": 21, "LastLevel": 60, "ColorTheme": "Forest"}]})";
    }
    std::filesystem::path Root() const { return folder.Path(); }

    // Members are constructed before the constructor's body runs, so Root() is valid there. The
    // folder must outlive the game that reads from it.
    TestSupport::TempFolder folder;
};

// The order of the bases matters. ChapteredAssets comes first, so its files exist before
// ShellFixture starts the game on them, and they are removed only after the fixture has been torn
// down.
class ChapterTagTest : protected ChapteredAssets, public ShellFixture {
protected:
    ChapterTagTest() : ShellFixture(Root()) {}

    // Level number → the chapter name its button shows, for the buttons whose tag is up.
    std::map<int, std::string> Tags() const
    {
        std::map<int, std::string> tags;
        for (const auto& button : Screen().LevelButtons()) {
            if (button->ChapterTag()->activeSelf())
                tags[button->LevelNumber()] = button->ChapterNameText()->text();
        }
        return tags;
    }
};

// Each chapter is named over its first level, and a page that opens inside a chapter names it over
// its first button.
TEST_F(ChapterTagTest, ChaptersAreNamedWhereTheyBeginAndWhereAPageBegins)
{
    // The first page holds levels 1 to 15, and both chapters tagged on it begin there.
    EXPECT_EQ(Tags(), (std::map<int, std::string>{{1, "Một"}, {5, "Hai"}}));
    Click("Next Button");
    WaitForRebuild();
    // This page holds levels 16 to 30. Level 16 lies inside "Hai" (5 to 20) and is tagged as the
    // page's first button; level 21 is tagged because "Ba" begins there.
    EXPECT_EQ(Tags(), (std::map<int, std::string>{{16, "Hai"}, {21, "Ba"}}));
    Click("Next Button");
    WaitForRebuild();
    EXPECT_EQ(Tags(), (std::map<int, std::string>{{31, "Ba"}}));
}

}  // namespace
}  // namespace ShellTests
