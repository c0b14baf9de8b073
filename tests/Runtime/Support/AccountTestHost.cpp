/*
 * Starts, restarts and damages an app for the account tests. The constructor points the
 * process-wide services at this test's own folder and scripted SDK, StartApp runs the bootstrap on
 * top of them, and RestartApp ends that app and starts another on the same data. The destructor
 * clears the store and the server override, which would otherwise reach the next test.
 */
#include "Runtime/Support/AccountTestHost.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "Platform/PrefsDatabase.h"
#include "Platform/Services/GameServices.h"
#include "Platform/WebRequest.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelBootstrap.h"
#include "Support/Pump.h"

namespace AccountTests {

using Korvel::WordConnect::KorvelAccountService;
using Korvel::WordConnect::KorvelBootstrap;
using Korvel::WordConnect::ProgressStore;

// Members are built in the order of their declaration, so folder must stay ahead of dataFolder and
// certificates, which are made from it.
AccountTestHost::AccountTestHost()
    : dataFolder((folder / "data").string()),
      certificates(TestSupport::TestCertificates::Create(folder.Path())),
      gameServices(std::make_shared<Platform::Services::ScriptedGameServices>())
{
    gameServices->settings.reset();
    Platform::FileSystem::SetPersistentDataPath(dataFolder);
    ProgressStore::Reset();
    Platform::Services::GameServices::SetCurrent(gameServices);
}

AccountTestHost::~AccountTestHost()
{
    ProgressStore::Reset();
    KorvelBootstrap::UseDevelopmentServer({}, {});
}

KorvelAccountService& AccountTestHost::StartApp(const std::string& apiBaseUrl)
{
    // The address and the test CA must be set before Initialize, which creates the service that
    // uses them.
    KorvelBootstrap::UseDevelopmentServer(apiBaseUrl, certificates.caFile);
    KorvelBootstrap::Initialize();
    service = KorvelAccountService::Instance();
    host.Step();
    return *service;
}

KorvelAccountService& AccountTestHost::RestartApp(const std::string& apiBaseUrl, const std::function<void()>& whileEnded)
{
    Engine::Application::NotifyQuit();
    // Destroyed at once, because the bootstrap creates nothing while an account service exists.
    // The store is then reset so that the new app reads its data from disk, including what
    // whileEnded changed there.
    Engine::DestroyImmediate(Engine::FindFirstObjectByType<KorvelAccountService>(true)->gameObject());
    ProgressStore::Reset();
    if (whileEnded)
        whileEnded();
    return StartApp(apiBaseUrl);
}

void AccountTestHost::WaitUntilIdle()
{
    ASSERT_TRUE(TestSupport::PumpUntil(host, [this] { return !service->Busy(); }, 20.0)) << service->Status();
}

void AccountTestHost::ReachNextPeriodicSync()
{
    // Moving the clock runs nothing by itself; the step after it lets the service see that the
    // interval has passed, by one second.
    host.AdvanceRealTime(service->Config().syncIntervalSeconds + 1);
    host.Step();
}

std::string AccountTestHost::StoredToken()
{
    return Platform::PlayerPrefs::Shared().GetString(std::string(ProgressStore::TokenKey));
}

bool AccountTestHost::StoredKey(const std::string& key) { return Platform::PlayerPrefs::Shared().HasKey(key); }

void AccountTestHost::TamperWith(const std::string& key) const
{
    const std::string internalName = Platform::PlayerPrefs(dataFolder).InternalName(key);
    Platform::PrefsDatabase database(std::filesystem::path(dataFolder) / Platform::PlayerPrefs::databaseFileName);
    std::string stored = database.ReadAll().at(internalName);
    // Flips the lowest bit of the middle byte, so the length stays the same: of 40 bytes, the one
    // at index 20 changes. The key must already be stored, or at() above throws.
    stored[stored.size() / 2] ^= 0x01;
    database.Commit({{internalName, stored}});
}

}  // namespace AccountTests
