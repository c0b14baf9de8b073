/*
 * Sets up a whole game for layout tests and walks it through the screens to be measured. The
 * constructor points process-wide state (insets, file paths, services, scene builders) at this
 * world, and the destructor clears part of it again. OpenIntro comes first, then EnterGame, which
 * creates the player that WithDailyPuzzle relies on. Each With... method opens a view, runs the
 * caller's check while it shows and closes it again. Click and the shared host drive the interface
 * throughout, and a failed ASSERT leaves just the method it stands in, so the caller carries on.
 */
#include "Scenes/Support/GameWorld.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/UI/SettingsPanel.h"
#include "Platform/FileSystem.h"
#include "Platform/Services/ConsentDialog.h"
#include "Platform/Services/GameServices.h"
#include "Platform/Services/MobileAds.h"
#include "Platform/Services/TestAdOverlay.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Runtime/KorvelAccountService.h"
#include "Runtime/KorvelBootstrap.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/IntroScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Support/FindByName.h"
#include "Support/Pump.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Support/SpellOnWheel.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LayoutTests {

using namespace Engine;
using Korvel::WordConnect::ProgressStore;

Rect ScreenShape::SafeArea() const
{
    // The origin is the bottom left corner, so the bottom inset moves the rectangle up and both
    // insets shorten it. A 450 × 800 screen with insets 40 and 20 gives (0, 20, 450, 740).
    return {0, static_cast<float>(bottomInset), static_cast<float>(width), static_cast<float>(height - topInset - bottomInset)};
}

float ScreenShape::SmallestTextPixels() const
{
    // The tighter side decides, and the factor stops at 1, so larger screens keep 12. At 360 × 800
    // it is 12 × 0.8 = 9.6.
    return 12.0f * std::min({1.0f, static_cast<float>(width) / 450.0f, static_cast<float>(height) / 800.0f});
}

std::string ScreenShape::Name() const
{
    std::string name = std::to_string(width) + "x" + std::to_string(height);
    // One inset is enough to add both numbers: 450 × 800 with only a top inset of 40 is
    // "450x800_insets_40_0".
    if (topInset || bottomInset)
        name += "_insets_" + std::to_string(topInset) + "_" + std::to_string(bottomInset);
    return name;
}

GameWorld::GameWorld(const ScreenShape& shape) : host(shape.width, shape.height), fonts(shape.width, shape.height)
{
    Screen::SetSafeAreaInsets(static_cast<float>(shape.topInset), static_cast<float>(shape.bottomInset));
    Platform::FileSystem::SetPersistentDataPath(data_.Path());
    // The store is only reset here. OpenIntro initialises it, by which time the data path above
    // leads to this world's own folder.
    ProgressStore::Reset();
    gameServices_->settings.reset();
    Platform::Services::GameServices::SetCurrent(gameServices_);
    ads_->privacyRequirement = Platform::Services::PrivacyOptionsRequirementStatus::Required;
    // The same scripted object fills both roles, so the requirement set on it above holds for
    // whichever one the game asks.
    Platform::Services::MobileAds::SetCurrent(ads_, ads_);
    Platform::FileSystem::SetAssetsPath(sourceAssets);
    // The builders capture nothing and read just static paths, so they hold no reference to this
    // world.
    SceneManager::Register(Scenes::IntroScene::name, [](Scene& scene) { Scenes::IntroScene::BuildWith(scene, {sourceAssets / "Art"}); });
    SceneManager::Register(Scenes::DemoPortraitScene::name, [](Scene& scene) {
        Scenes::DemoPortraitScene::BuildWith(scene, {sourceAssets / "Art", 0, sourceAssets, true});
    });
    SceneManager::Register(Scenes::LevelSelectScene::name,
                           [](Scene& scene) { Scenes::LevelSelectScene::BuildWith(scene, {sourceAssets / "Art"}); });
}

GameWorld::~GameWorld()
{
    // The player is built on the host. Members are destroyed after this body, so the player is
    // dropped by hand before the application is reset.
    player_.reset();
    Application::Reset();
    ProgressStore::Reset();
    Platform::FileSystem::SetAssetsPath({});
    // The override is process-wide, while the server it names ends with this world's members;
    // clearing it keeps a later test from calling a server that is gone.
    Korvel::WordConnect::KorvelBootstrap::UseDevelopmentServer({}, {});
}

// The longest names the service allows reach the board.
TestSupport::CannedReply GameWorld::AccountServiceReply(const TestSupport::RecordedRequest& request)
{
    // The leaderboard is the one path with an answer; every other request gets a 404 with an error
    // text.
    if (!request.path.ends_with("/leaderboard"))
        return {404, R"({"error":"Không có."})"};
    std::string entries;
    const std::string names[] = {"Nguyễn Thị Phương Thảo của Làng Chài Ven Biển Miền Trung", "Minh", "Trần Văn Bảo Long",
                                 "Lê Hoàng Yến Nhi", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    // Scores fall and times rise with the rank: rank 1 has 99999 and 3001, rank 5 has 99995 and
    // 3005. The comma goes before each entry but the first, which keeps the array valid JSON.
    for (int rank = 1; rank <= 5; ++rank)
        entries += (rank > 1 ? "," : "") + std::string(R"({"rank":)") + std::to_string(rank) + R"(,"displayName":")" + names[rank - 1] +
                   R"(","displayScore":)" + std::to_string(100000 - rank) + R"(,"timeTaken":)" + std::to_string(3000 + rank) + "}";
    return {200, R"({"date":"2026-12-25","total":123456,"entries":[)" + entries + R"(],"own":null})"};
}

void GameWorld::OpenIntro(int finishedLevels)
{
    ProgressStore::Initialize();
    // Levels count from 1 and the last is included; with 0 the loop does nothing and the profile
    // stays new.
    for (int level = 1; level <= finishedLevels; ++level)
        ProgressStore::CompleteLevel(level, 1.0f);
    // The server and the certificate file to accept it with are given before the bootstrap is
    // initialised and before the intro loads.
    Korvel::WordConnect::KorvelBootstrap::UseDevelopmentServer(accountService_.baseUrl(), certificates_.caFile);
    Korvel::WordConnect::KorvelBootstrap::Initialize();
    SceneManager::LoadScene(Scenes::IntroScene::name);
    host.StepSeconds(1.0f);
}

App::AutoPlayer& GameWorld::EnterGame()
{
    // Bounded at 600 frames, so a game screen that never comes cannot hang the test here.
    for (int frame = 0; frame < 600 && !SceneManager::GetSceneByName(Scenes::DemoPortraitScene::name); ++frame)
        host.Step();
    // A second call replaces the player, which ends the reference returned by the first.
    player_.emplace(host);
    player_->WaitForLevelSelect();
    return *player_;
}

void GameWorld::WithDailyPuzzle(const std::function<void(const std::string& view)>& check)
{
    Click("Daily Entry");
    host.StepSeconds(1.0f);
    check("daily puzzle");
    player_->SolveLevel();
    auto* service = Korvel::WordConnect::KorvelAccountService::Instance();
    // The board is fetched from a server, so the wait follows its state, not a fixed number of
    // frames. Any state but Loading ends it; the assertion further down then tells a loaded board
    // from a failed one.
    ASSERT_TRUE(TestSupport::PumpUntil(host, [service] {
        return service->DailyBoardState().state != Korvel::WordConnect::DailyBoard::State::Loading;
    }, 20.0));
    host.StepSeconds(3.0f);
    ASSERT_EQ(service->DailyBoardState().state, Korvel::WordConnect::DailyBoard::State::Loaded);
    check("daily results and finish menu");
    Click("Home Button");
    player_->WaitForLevelSelect();
}

void GameWorld::WithAccountPanel(const std::function<void(const std::string& view)>& check)
{
    auto* panel = FindFirstObjectByType<Korvel::WordConnect::KorvelAccountPanel>();
    ASSERT_NE(panel, nullptr);
    driver.Click(*static_cast<RectTransform*>(panel->accountTriggerBtn()->transform()));
    host.Step();
    check("account panel, signed out");
    // Nobody signs in: the two views are swapped by hand, and no frame is stepped before the
    // check, which sees them just as set.
    panel->loggedOutView()->SetActive(false);
    panel->loggedInView()->SetActive(true);
    check("account panel, signed in");
    panel->ToggleModal(false);
    host.Step();
}

void GameWorld::WithSettingsPanel(const std::string& opener, const std::function<void(const std::string& view)>& check)
{
    auto* panel = FindFirstObjectByType<Vyn::MinigameBase::UI::SettingsPanel>();
    ASSERT_NE(panel, nullptr);
    // The callback is set before the panel opens and may be empty, since the replay entry only has
    // to show.
    panel->SetTutorialReplay([] {});
    Click(opener);
    ASSERT_TRUE(panel->IsOpen());
    check("settings panel from the " + opener);
    Click("Settings Close");
    EXPECT_FALSE(panel->IsOpen());
}

void GameWorld::WithAdsOverlays(const std::function<void(const std::string& overlay)>& check)
{
    auto* advertisement = Platform::Services::TestAdOverlay::Open("ca-app-pub-3940256099942544/5224354917", {}, {});
    host.Step();
    check("test advertisement");
    // Dismissed before the consent dialog opens, so each check sees one overlay alone.
    advertisement->Dismiss();
    auto* consent = Platform::Services::ConsentDialog::Open([](bool) {});
    host.Step();
    check("consent dialog");
    consent->Choose(false);
    host.Step();
}

void GameWorld::Click(const std::string& name)
{
    GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    // The cast is unchecked: the name must belong to an object with a RectTransform. The second
    // stepped afterwards gives whatever the click opens time to settle.
    driver.Click(*static_cast<RectTransform*>(object->transform()));
    host.StepSeconds(1.0f);
}

GameObject* GameWorld::Find(const std::string& name) { return TestSupport::FindByName(name); }

void GameWorld::Spell(const std::u16string& word, bool release)
{
    const auto* controller = Vyn::WordConnect::WordConnectManager::Instance();
    const auto* wheel = FindFirstObjectByType<Vyn::WordConnect::Demo::LetterInputUI>();
    ASSERT_TRUE(controller && wheel);
    TestSupport::SpellOnWheel(driver, *controller, *wheel, word, release);
}

}  // namespace LayoutTests
