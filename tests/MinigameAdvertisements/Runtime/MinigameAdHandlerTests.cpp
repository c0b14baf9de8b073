/*
 * Tests when the ad handler asks for an ad, using a fake minigame and a fake ad that only record
 * calls. StartGame raises Started, the handler counts it and may call LoadAd on the ad beside it,
 * and the test reads the recorded loads. The count is kept in PlayerPrefs, so each test gets a
 * temporary folder for it. The ad object stays inactive until its settings are made.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "MinigameAdvertisements/Runtime/MinigameAdHandler.h"
#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace MinigameAdsTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

// A minigame reduced to flags and events. Nothing finishes it by itself: ForceFinish is empty and
// tests raise Finish by hand.
class FakeMinigame : public Behaviour, public IMinigame<int, int> {
public:
    ENGINE_COMPONENT(FakeMinigame)
    bool IsPaused() const override { return paused; }
    bool IsGameActive() const override { return active; }
    void Pause() override { paused = true; }
    void Continue() override { paused = false; }
    void ForceFinish() override {}
    void SubscribeStarted(Delegate<> handler) override { Started.Subscribe(handler); }
    void UnsubscribeStarted(const Delegate<>& handler) override { Started.Unsubscribe(handler); }
    void SubscribeFinish(Delegate<int> handler) override { Finish.Subscribe(handler); }
    void UnsubscribeFinish(const Delegate<int>& handler) override { Finish.Unsubscribe(handler); }
    void StartGame(int) override
    {
        // Set before the event, so handlers of Started already see an active game.
        active = true;
        Started.Raise();
    }
    Event<> Started;
    Event<int> Finish;
    bool paused = false;
    bool active = false;
};

// Notes the showOnLoad value of each LoadAd call. Completed is raised only by the tests, so they
// decide how long an ad lasts.
class FakeAd : public Advertisements::BaseAd, public Advertisements::ICompletable {
public:
    ENGINE_COMPONENT(FakeAd)
    void LoadAd(bool showOnLoad) override { loads.push_back(showOnLoad); }
    void ShowAd() override {}
    void SubscribeCompleted(Delegate<> handler) override { Completed.Subscribe(handler); }
    void UnsubscribeCompleted(const Delegate<>& handler) override { Completed.Unsubscribe(handler); }
    Event<> Completed;
    std::vector<bool> loads;
};

using AdHandler = Advertisements::MinigameAdHandler<int, int, FakeMinigame>;

class AdHandlerTest : public ::testing::Test {
protected:
    AdHandlerTest()
    {
        Platform::FileSystem::SetPersistentDataPath(folder.Path());
        minigame = GameObject::Create("Minigame")->AddComponent<FakeMinigame>();
        GameObject* object = GameObject::Create("Ads");
        // Inactive while the components are added, so they are not enabled before the host and
        // interval are set. Tests that use the handler activate the object themselves.
        object->SetActive(false);
        ad = object->AddComponent<FakeAd>();
        handler = object->AddComponent<AdHandler>();
        handler->SetMinigameHost(minigame->gameObject());
        handler->SetInterval(3, "test");
        adObject = object;
    }
    ~AdHandlerTest() override
    {
        // The store is closed while its folder still exists; the folder member is destroyed only
        // after this body has run.
        Platform::PlayerPrefs::CloseShared();
        Platform::FileSystem::SetPersistentDataPath({});
    }

    TestHost host;
    TestSupport::TempFolder folder;
    FakeMinigame* minigame = nullptr;
    FakeAd* ad = nullptr;
    AdHandler* handler = nullptr;
    GameObject* adObject = nullptr;
};

TEST_F(AdHandlerTest, AnAdEveryThirdStartCountingFromTheFirst)
{
    handler->SetShowOnStart(true, false);
    handler->SetShowOnFinish(false);
    adObject->SetActive(true);
    std::vector<int> requestedAt;
    for (int start = 1; start <= 7; ++start) {
        // Comparing the size around one full round ties each request to the start that caused it.
        const size_t before = ad->loads.size();
        minigame->StartGame(0);
        minigame->Finish.Raise(0);
        if (ad->loads.size() > before)
            requestedAt.push_back(start);
    }
    // With an interval of 3 an ad falls on the first start and on every third one after it: 1, 1 +
    // 3 and 1 + 6.
    EXPECT_EQ(requestedAt, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Platform::PlayerPrefs::Shared().GetString(std::string(AdHandler::TypeName) + "_AD_INTERVAL_test"), "7");
    // The next start would be the eighth, which is not due. After the reset it counts as the first
    // again, so an ad is loaded.
    handler->ResetCounter();
    EXPECT_TRUE(handler->TryLoadAd());
}

TEST_F(AdHandlerTest, AnAdAtTheStartPausesTheGameUntilItCompletes)
{
    // The second argument is what makes the game pause; the interval test passes false.
    handler->SetShowOnStart(true, true);
    adObject->SetActive(true);
    minigame->StartGame(0);
    EXPECT_TRUE(minigame->paused);
    ad->Completed.Raise();
    EXPECT_FALSE(minigame->paused);
    // The handler must let go of the event once the ad is done, or subscriptions would add up from
    // ad to ad.
    EXPECT_EQ(ad->Completed.Count(), 0u);
}

TEST_F(AdHandlerTest, AnAdSetToLoadAndShowDoesSoWhenCreated)
{
    GameObject* object = GameObject::Create("Banner");
    // The creation action has to be set before the object first wakes.
    object->SetActive(false);
    auto* banner = object->AddComponent<FakeAd>();
    banner->SetOnCreationAction(Advertisements::AdCreationAction::LoadAndShow);
    object->SetActive(true);
    EXPECT_EQ(banner->loads, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace MinigameAdsTests
