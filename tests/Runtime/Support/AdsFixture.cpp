/*
 * Sets up the ads tests' app: private data and assets folders, a settings asset and scripted SDKs,
 * all in place before StartServices creates the services that use them. StartLevel adds a game
 * whose pauses and resumes are counted, and the StepUntil helpers run frames until a condition
 * holds. The destructor resets the process-wide state while the fixture's members still exist.
 */
#include "Runtime/Support/AdsFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Platform/FileSystem.h"
#include "Platform/Json.h"
#include "Platform/Services/GameServices.h"
#include "Platform/Services/MobileAds.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountService.h"
#include "Runtime/ServiceConfig.h"
#include "WordConnect/Runtime/Scripts/Support/TestLevel.h"

namespace AdsTests {

using namespace Korvel::WordConnect;
using Platform::FileSystem;
using Vyn::WordConnect::WordConnectManager;

AdsFixture::AdsFixture()
{
    gameServices->settings.reset();
    FileSystem::SetPersistentDataPath(folder.Path() / "data");
    ProgressStore::Reset();
    Platform::Services::GameServices::SetCurrent(gameServices);
    Platform::Services::MobileAds::SetCurrent(sdk, sdk);
    std::filesystem::create_directories(folder.Path() / "assets" / "Resources");
    FileSystem::SetAssetsPath(folder.Path() / "assets");
    // Gives a test that writes no settings an asset with the defaults: ads on, test ads in use.
    WriteSettings({});
}

AdsFixture::~AdsFixture()
{
    Engine::Application::Reset();
    ProgressStore::Reset();
    FileSystem::SetAssetsPath({});
}

void AdsFixture::WriteSettings(const Settings& settings) const
{
    // Fields not set here keep the defaults of ServiceConfig. A later call replaces the file, so
    // call it before StartServices.
    ServiceConfig config;
    config.enableAds = settings.enableAds;
    config.useTestAds = settings.useTestAds;
    config.androidRewardedId = settings.androidRewardedId;
    folder.Write(std::filesystem::path("assets") / "Resources" / (std::string(ServiceConfig::assetName) + ".json"),
                 Platform::Json::ToJson(config));
}

KorvelAdsService& AdsFixture::StartServices()
{
    ProgressStore::Initialize();
    Engine::GameObject* services = Engine::GameObject::Create("Korvel Services");
    // Keeps the services alive when a test loads a scene afterwards.
    Engine::SceneManager::DontDestroyOnLoad(services);
    services->AddComponent<KorvelAccountService>();
    ads = services->AddComponent<KorvelAdsService>();
    host.Step();
    return *ads;
}

void AdsFixture::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step, so none is run if it already holds. Time is
    // counted in frames, not by the clock, and running out is not reported: the caller must check
    // the result.
    for (float waited = 0.0f; !condition() && waited < seconds; waited += Engine::TestHost::defaultFrameSeconds)
        host.Step();
}

void AdsFixture::StepUntilReady()
{
    StepUntil([this] { return ads->Ready(); }, 1.0f);
}

WordConnectManager& AdsFixture::StartLevel()
{
    game = Engine::GameObject::Create("WordConnectManager")->AddComponent<WordConnectManager>();
    // Subscribed before StartGame, so events raised during the start are counted too.
    game->Paused.Subscribe([this] { ++pauses; });
    game->Continued.Subscribe([this] { ++resumes; });
    game->StartGame(Vyn::WordConnect::Testing::Level(Vyn::WordConnect::Testing::CartTaTo()));
    host.Step();
    return *game;
}

void AdsFixture::StartAnotherLevel()
{
    // The running level is stopped before the same manager starts afresh. The subscriptions stay,
    // so the counts go on from their old values, and no frame is stepped here.
    game->ForceStop();
    game->StartGame(Vyn::WordConnect::Testing::Level(Vyn::WordConnect::Testing::CartTaTo()));
}

}  // namespace AdsTests
