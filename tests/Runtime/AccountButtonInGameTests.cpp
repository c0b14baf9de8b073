#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"
#include "Runtime/KorvelAccountPanel.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Scenes/DemoPortraitScene.h"
#include "Scenes/LevelSelectScene.h"
#include "Support/FindByName.h"
#include "Support/TlsTestServer.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace AccountTests;
using namespace TestSupport;
using Korvel::WordConnect::KorvelAccountPanel;
using Vyn::MinigameBase::LevelSelect::LevelButton;
using Vyn::MinigameBase::LevelSelect::LevelSelect;
using Vyn::MinigameBase::LevelSelect::LevelSelectHandlerBase;
using Vyn::WordConnect::WordConnectManager;

namespace {

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// Every login succeeds, with progress where level 1 is completed with full marks.
const std::string session = R"({"token":"tok-1","profile":{"id":"6f1c2a52-9d7e-4b1e-8a53-0c9b1f2e3d4a","displayName":"Lan",)"
                            R"("korvelLinked":true,"googleLinked":false},)"
                            R"("progress":{"levels":[{"levelNumber":1,"score":1,"completed":true}]}})";

// The game as it opens ("Demo - Portrait" with its level select) with the bootstrap's services
// against a canned account server.
class AccountButtonInGameTest : public AccountTestHost {
protected:
    void OpenTheGame()
    {
        StartApp(server.baseUrl() + "/api/word-connect");
        Engine::SceneManager::Register(Scenes::DemoPortraitScene::name, [](Engine::Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, {{}, 0, sourceAssets, true});
        });
        Engine::SceneManager::Register(Scenes::LevelSelectScene::name,
                                       [](Engine::Scene& scene) { Scenes::LevelSelectScene::BuildWith(scene, {}); });
        Engine::SceneManager::LoadScene(Scenes::DemoPortraitScene::name);
        host.StepSeconds(1.5f);  // the level select's appear animations
        handler = Engine::FindFirstObjectByType<LevelSelectHandlerBase>();
        panel = Engine::FindFirstObjectByType<KorvelAccountPanel>(true);
        ASSERT_TRUE(handler && handler->IsLevelSelectionVisible());
        ASSERT_NE(panel, nullptr);
    }

    Engine::GameObject* Named(const std::string& name) const
    {
        Engine::GameObject* found = FindByName(name);
        if (!found)
            ADD_FAILURE() << "no object " << name;
        return found;
    }

    void Click(const std::string& name)
    {
        driver.Click(*static_cast<Engine::RectTransform*>(Named(name)->transform()));
        host.StepSeconds(0.7f);  // the fades it starts
    }

    bool AccountButtonShown() const { return panel->accountTriggerBtn()->gameObject()->activeInHierarchy(); }

    TlsTestServer server{certificates, [](const RecordedRequest&) { return CannedReply{200, session}; }};
    Engine::UITestDriver driver{host};
    LevelSelectHandlerBase* handler = nullptr;
    KorvelAccountPanel* panel = nullptr;
};

// Mend: a level left paused under the level select by the menu's home button is not in play, so
// the account button shows, a sign-in goes through and the level select redraws the progress it
// brings, without another level being played first.
TEST_F(AccountButtonInGameTest, PauseThenHomeBringsTheAccountButtonBackAndASignInRedrawsTheLevels)
{
    OpenTheGame();
    EXPECT_TRUE(AccountButtonShown());
    Click("Level Button - 1");
    ASSERT_TRUE(WordConnectManager::Instance()->IsGameActive());
    EXPECT_FALSE(AccountButtonShown()) << "hidden while a level is played";

    Click("Pause Button");
    Click("Home Button");
    ASSERT_TRUE(handler->IsLevelSelectionVisible());
    ASSERT_TRUE(WordConnectManager::Instance()->IsPaused());
    EXPECT_FALSE(service->InGameFlow());
    EXPECT_TRUE(AccountButtonShown());

    driver.Click(*static_cast<Engine::RectTransform*>(panel->accountTriggerBtn()->transform()));
    host.Step();
    panel->identifierInput()->SetText("lan@example.com");
    panel->passwordInput()->SetText("mat-khau-dai-1");
    panel->loginBtn()->onClick().Raise();
    WaitUntilIdle();
    ASSERT_TRUE(service->SignedIn()) << service->Status();
    host.StepSeconds(1.2f);  // the page rebuild
    const LevelSelect* screen = Engine::FindFirstObjectByType<LevelSelect>();
    ASSERT_FALSE(screen->LevelButtons().empty());
    EXPECT_EQ(screen->LevelButtons().front()->ShownStars(), 3);
}

// Escape (or Back) closes the account card first; a second press finds the level select and
// does nothing more.
TEST_F(AccountButtonInGameTest, BackClosesTheAccountCardAndNothingMore)
{
    OpenTheGame();
    driver.Click(*static_cast<Engine::RectTransform*>(panel->accountTriggerBtn()->transform()));
    host.Step();
    ASSERT_TRUE(panel->modalContainer()->activeInHierarchy());
    driver.PressKey(Engine::KeyCode::Escape);
    EXPECT_FALSE(panel->modalContainer()->activeInHierarchy());
    driver.PressKey(Engine::KeyCode::Back);
    EXPECT_TRUE(handler->IsLevelSelectionVisible());
    EXPECT_FALSE(WordConnectManager::Instance()->IsGameActive());
}

}  // namespace
