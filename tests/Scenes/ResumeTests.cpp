/*
 * Checks that a level left unfinished is kept, marked on the level select and taken up again where
 * it stood. One scenario is played twice, once straight through and once with the game shut down
 * and rebuilt on the same data folder during a pause, and the two results must be equal. The other
 * tests cover quitting in mid-level, the restart that discards the kept play, and the mark shown
 * after going home.
 */
#include "Engine/Core/Application.h"
#include "Progress/SuspendedLevels.h"
#include "Scenes/Support/ShellFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::SuspendedLevels;
using Vyn::WordConnect::SuspendedLevel;
using Vyn::WordConnect::WordConnectResult;

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// Copies the words in the configuration's order, so the list stays usable after the world it came
// from has been destroyed.
std::vector<std::u16string> WordsOf(const Vyn::WordConnect::WordConnectManager& controller)
{
    std::vector<std::u16string> words;
    for (const auto& placed : controller.Configuration()->WordVectors())
        words.push_back(placed.WordHintPair->Word);
    return words;
}

// Level 1: its first word, a pause, then the rest — with the game closed and started again during
// the pause, or resumed from the menu. The result the level reports is the same either way.
WordConnectResult PlayLevelOne(const std::string& dataFolder, bool closeWhilePaused)
{
    // Held in an optional so that the whole game can be destroyed and built again within one
    // function, on the same data folder.
    std::optional<ShellWorld> world(std::in_place, sourceAssets, dataFolder);
    world->player->OpenLevel(1);
    const std::vector<std::u16string> words = WordsOf(*world->controller);
    world->host.StepSeconds(2.5f);
    world->player->Spell(words[0]);
    world->controller->RevealLetterHint();
    world->host.StepSeconds(3.2f);
    world->Click("Pause Button");
    world->host.StepSeconds(1.0f);
    if (closeWhilePaused) {
        EXPECT_TRUE(SuspendedLevels::Has(1));
        // The quit is announced while the level still exists, so its play can be kept before the
        // world is torn down.
        Application::NotifyQuit();
        world.reset();
        world.emplace(sourceAssets, dataFolder);
        EXPECT_TRUE(world->ButtonFor(1)->IsResumable()) << "the level select marks the level left unfinished";
        EXPECT_FALSE(world->ButtonFor(2)->IsResumable());
        world->player->OpenLevel(1);
        EXPECT_TRUE(world->controller->IsResumedLevel());
        EXPECT_EQ(world->controller->WordConnectState()->CorrectAnswerStreak, 1);
        EXPECT_EQ(world->controller->WordConnectState()->LetterHintBalance, 1) << "the hint used stays used";
    } else {
        world->Click(world->popup->ResumeButton()->gameObject());
        world->host.StepFrames(3);
    }
    // The subscription waits until after the branch, because closing the game replaces the
    // controller. The callback writes to this local, which stays alive for every step that
    // follows.
    std::optional<WordConnectResult> result;
    world->controller->Finish.Subscribe(world->controller, [&result](WordConnectResult finished) { result = finished; });
    // The first word was spelled before the pause, so the loop starts at the second and stops as
    // soon as a result arrives.
    for (size_t i = 1; i < words.size() && !result; ++i) {
        world->host.StepSeconds(1.7f);
        world->player->Spell(words[i]);
    }
    EXPECT_TRUE(result);
    world->WaitForResults();
    EXPECT_FALSE(SuspendedLevels::Has(1)) << "a finished level leaves no unfinished play";
    EXPECT_FALSE(world->ButtonFor(1)->IsResumable());
    // A missing result has already failed the expectation above; the default value avoids reading
    // an empty optional.
    return result.value_or(WordConnectResult{});
}

TEST(ResumeTest, ALevelResumedAfterTheGameClosedScoresAsOneUninterruptedPlay)
{
    // Each run has its own folder, so neither finds the other's progress or kept level.
    const TestSupport::TempFolder straight, interrupted;
    const WordConnectResult once = PlayLevelOne(straight.Path(), false);
    const WordConnectResult twice = PlayLevelOne(interrupted.Path(), true);
    EXPECT_EQ(twice, once);
    // Two runs that both failed to finish would return equal default results, so a positive score
    // is required as well.
    EXPECT_GT(once.displayScore, 0.0f);
}

class ResumeFixtureTest : public ShellFixture {};

// Closing the game in the middle of a level keeps it too; a restart drops what was kept.
TEST_F(ResumeFixtureTest, ClosingMidLevelKeepsItAndARestartDropsIt)
{
    player->OpenLevel(1);
    player->Spell(controller->Configuration()->WordVectors().front().WordHintPair->Word);
    // Here the quit is only announced and the game runs on, so the same level can be restarted
    // below.
    Application::NotifyQuit();
    const auto kept = SuspendedLevels::Read(1);
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(kept);
    EXPECT_EQ(SuspendedLevel::FromJson(*kept)->foundWords.size(), 1u);

    Click("Pause Button");
    host.StepSeconds(0.7f);
    Click(popup->RestartButton()->gameObject());
    EXPECT_FALSE(SuspendedLevels::Has(1));
    EXPECT_FALSE(controller->IsResumedLevel());
    EXPECT_TRUE(controller->WordConnectState()->CorrectlyAddedWords.empty());
}

// Pausing and going home: the level select shows the level as one to go back to.
TEST_F(ResumeFixtureTest, TheLevelLeftForTheLevelSelectIsMarkedThere)
{
    player->OpenLevel(1);
    EXPECT_FALSE(ButtonFor(1)->IsResumable());
    Click("Pause Button");
    host.StepSeconds(0.7f);
    Click(popup->HomeButton()->gameObject());
    host.StepSeconds(0.7f);
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    EXPECT_TRUE(ButtonFor(1)->IsResumable());
}

}  // namespace
}  // namespace ShellTests
