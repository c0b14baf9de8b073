/*
 * Plays one daily challenge through the real scenes, with and without an account service, then
 * reads the labels on screen and saves rendered pictures. The app is started first, then the
 * scenes are loaded and the clock is fixed, and an automatic player solves the level. Helpers look
 * up objects by name across the loaded scenes. PlayTheDaily needs the player that OpenTheGame
 * creates, so that order is fixed.
 */
#include "App/AutoPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UITestDriver.h"
#include "Engine/UI/Widgets.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "Render/OffscreenBackend.h"
#include "Runtime/DailyResultsUI.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Runtime/Support/CannedAccountService.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Support/Pump.h"
#include "Support/SilentListener.h"
#include "WordConnect/Demo/Scripts/DailyChallenge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace AccountTests;
using namespace std::chrono_literals;
using Korvel::WordConnect::DailyBoard;
using Korvel::WordConnect::DailyResultsUI;

namespace {

// Taken from the build's source path, so the art is found whatever the working directory is.
const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// The game as it opens (level select over the game screen, icons drawn) on 25 December 2026, with
// its services signed in to an account service whose leaderboard has Lan third. Pictures go to
// screenshots/ in the build folder: docs/screenshots has the 720 × 1280 ones.
class DailyResultsPictureTest : public AccountTestHost {
protected:
    // Signs in before the scenes open, so the first level select already shows the account's
    // streak. The asserts leave only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenTheGameSignedIn()
    {
        StartApp(server.apiBaseUrl());
        service->Login("lan@example.com", "mat-khau-dai-1", false);
        WaitUntilIdle();  // the login, and the sync that brings the account's streak
        ASSERT_TRUE(service->SignedIn()) << service->Status();
        OpenTheGame();
    }

    // Needs a started app but no login, so the offline test can call it directly as a guest.
    void OpenTheGame()
    {
        Engine::SceneManager::Register(Scenes::DemoPortraitScene::name, [](Engine::Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, {sourceAssets / "Art", 0, sourceAssets, true});
        });
        Engine::SceneManager::Register(Scenes::LevelSelectScene::name, [](Engine::Scene& scene) {
            Scenes::LevelSelectScene::BuildWith(scene, {sourceAssets / "Art"});
        });
        Engine::SceneManager::LoadScene(Scenes::DemoPortraitScene::name);
        // Gives the load a frame to take effect before the DailyChallenge is looked up in the
        // scene.
        host.Step();
        // sys_days counts in UTC, so this is 03:00 UTC on 25 December, or 10:00 at UTC+7: the date
        // is the same in both. The expected date label and the result's request path depend on it.
        Engine::FindFirstObjectByType<Vyn::WordConnect::Demo::DailyChallenge>()->SetClock(
            [] { return std::chrono::sys_days{std::chrono::December / 25 / 2026} + 3h; });
        player.emplace(host);
        player->WaitForLevelSelect();
    }

    void PlayTheDaily()
    {
        driver.Click(*static_cast<Engine::RectTransform*>(Find("Daily Entry")->transform()));
        host.Step();
        player->SolveLevel();
        // The solved level starts the board request, and the labels are final only once it has
        // left Loading, whether loaded or unreachable.
        ASSERT_TRUE(TestSupport::PumpUntil(
            host, [this] { return service->DailyBoardState().state != DailyBoard::State::Loading; }, 20.0));
        // Goes a second past the reveal delay, so the results are on screen before they are read
        // or drawn.
        host.StepSeconds(DailyResultsUI::RevealDelay + 1.0f);
    }

    // Searches the roots of each loaded scene, as the level select lies in a scene of its own over
    // the game; the first match wins. Hidden objects have to be found too, since the offline test
    // asks whether a row is active. A miss records a failure with the name and returns null.
    static Engine::GameObject* Find(const std::string& name)
    {
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
            for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
                if (Engine::RectTransform* found = Engine::Widgets::FindByName(root->transform(), name))
                    return found->gameObject();
            }
        }
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    // Reads the first label on the object or below it, so the name may be that of a container such
    // as a button or a row.
    static std::string TextOf(const std::string& name) { return Find(name)->GetComponentInChildren<Engine::TextLabel>()->text(); }

    // The frame at the screen's size now, kept as `fileName`.
    void Picture(const std::string& fileName)
    {
        const auto folder = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        backend.RenderFrame();
        EXPECT_TRUE(backend.SavePng((folder / fileName).string()));
    }

    // The screen turned to `width` × `height`, kept as `prefix` + "WxH.png".
    void PictureAt(int width, int height, const std::string& prefix)
    {
        // The new size stays in force after the call. Half a second of frames lets the layout
        // follow before a backend of the same size draws it, as the fixture's own backend is fixed
        // at 720 × 1280. With 450, 975 and "daily-entry-" the file is daily-entry-450x975.png.
        // Picture creates the folder, so it has to run first.
        Engine::Screen::SetSize(width, height);
        host.StepSeconds(0.5f);
        Render::OffscreenBackend shape(width, height);
        shape.RenderFrame();
        const auto folder = std::filesystem::path(WORDCONNECT_BINARY_DIR) / "screenshots";
        EXPECT_TRUE(shape.SavePng((folder / (prefix + std::to_string(width) + "x" + std::to_string(height) + ".png")).string()));
    }

    CannedAccountService server{certificates};
    Render::OffscreenBackend backend{720, 1280};
    Engine::UITestDriver driver{host};
    // Empty until OpenTheGame has loaded the scenes, because the player is built only then.
    std::optional<App::AutoPlayer> player;
};

TEST_F(DailyResultsPictureTest, TheEntryShowsTheStreakAndTheResultsTheLeaderboardWithTheOwnRank)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheGameSignedIn());
    EXPECT_EQ(TextOf("Daily Status"), "Câu đố mới mỗi ngày");
    EXPECT_EQ(TextOf("Daily Streak"), "Chuỗi 5 ngày") << "the account's streak, from its other device";
    Picture("daily-entry.png");

    ASSERT_NO_FATAL_FAILURE(PlayTheDaily());
    Picture("daily-leaderboard.png");
    EXPECT_EQ(TextOf("Daily Results Date"), "25/12/2026");
    // Picks the Amount child by name, since TextOf would take whichever label comes first. The
    // account's 5 days plus today's puzzle make 6.
    EXPECT_EQ(Find("Daily Results Streak")->transform()->Find("Amount")->gameObject()->GetComponent<Engine::TextLabel>()->text(),
              "6 ngày");
    EXPECT_EQ(TextOf("Daily Board Line"), "Hạng của bạn: 3 / 128");
    // The first label in a row is its place, so row 1 reads "1".
    EXPECT_EQ(TextOf("Daily Board Row 1"), "1");
    EXPECT_TRUE(Find("Daily Board Row 5")->activeSelf());
    // Each row has its own marker object, switched on only for the player's entry; with rank 3
    // that is row 3.
    const auto highlighted = [](const std::string& row) { return Find(row)->transform()->Find("Own Result")->gameObject()->activeSelf(); };
    EXPECT_TRUE(highlighted("Daily Board Row 3"));
    EXPECT_FALSE(highlighted("Daily Board Row 1"));
    EXPECT_FALSE(server.Requests("POST", "/api/daily/2026-12-25/result").empty());

    // The same at a tall phone's, a tablet's and a landscape window's shape, then the entry once
    // today's is done.
    const std::vector<std::pair<int, int>> shapes{{450, 975}, {1536, 2048}, {1280, 720}};
    for (const auto& [width, height] : shapes)
        PictureAt(width, height, "daily-leaderboard-");
    // Clicked while the screen still has the last shape, 1280 × 720, so the button must be
    // reachable in landscape too.
    driver.Click(*static_cast<Engine::RectTransform*>(Find("Home Button")->transform()));
    player->WaitForLevelSelect();
    EXPECT_EQ(TextOf("Daily Status"), "Đã xong hôm nay");
    for (const auto& [width, height] : shapes)
        PictureAt(width, height, "daily-entry-");
}

// Offline the day's result is kept and the card says so where the leaderboard would be.
TEST_F(DailyResultsPictureTest, OfflineTheResultsSayTheResultWaitsForTheConnection)
{
    // Points the app at a port where nothing listens; the fixture's own server runs but is not
    // used. Nobody signs in, so the result is kept for a guest.
    StartApp("https://127.0.0.1:" + std::to_string(TestSupport::SilentListener::ClosedPort()) + "/api");
    ASSERT_NO_FATAL_FAILURE(OpenTheGame());
    ASSERT_NO_FATAL_FAILURE(PlayTheDaily());
    Picture("daily-offline.png");
    EXPECT_EQ(service->DailyBoardState().state, DailyBoard::State::Unreachable);
    EXPECT_EQ(TextOf("Daily Board Line"), "Không kết nối được máy chủ. Kết quả đã được lưu và sẽ gửi khi có mạng.");
    EXPECT_FALSE(Find("Daily Board Row 1")->activeSelf());
    EXPECT_EQ(Korvel::WordConnect::DailyResultQueue::Pending().size(), 1u);
}

}  // namespace
