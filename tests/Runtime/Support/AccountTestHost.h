#pragma once

#include "Engine/Core/TestHost.h"
#include "Platform/Services/ScriptedGameServices.h"
#include "Runtime/KorvelAccountService.h"
#include "Support/TempFolder.h"
#include "Support/TestCertificates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace AccountTests {

// A fresh app in the engine's test host: its own data folder, a clean progress store, game
// services that are not configured (so no sign-in starts by itself) and trust in the test CA.
class AccountTestHost : public ::testing::Test {
protected:
    AccountTestHost();
    ~AccountTestHost() override;

    // Runs the bootstrap against `apiBaseUrl` and the first frame (the service's start-up).
    Korvel::WordConnect::KorvelAccountService& StartApp(const std::string& apiBaseUrl);
    // Ends the app (its preferences saved) and starts it again on the same data folder, running
    // `whileEnded` in between.
    Korvel::WordConnect::KorvelAccountService& RestartApp(const std::string& apiBaseUrl,
                                                          const std::function<void()>& whileEnded = {});
    // Pumps frames until no flow runs; fails the test when that takes too long.
    void WaitUntilIdle();
    // Moves real time past the next periodic sync and runs that frame.
    void ReachNextPeriodicSync();

    static std::string StoredToken();
    static bool StoredKey(const std::string& key);
    // Damages the stored value of `key` in the preference file (the app must be ended).
    void TamperWith(const std::string& key) const;

    Engine::TestHost host;
    TestSupport::TempFolder folder;
    std::string dataFolder;
    TestSupport::TestCertificates certificates;
    std::shared_ptr<Platform::Services::ScriptedGameServices> gameServices;
    Korvel::WordConnect::KorvelAccountService* service = nullptr;
};

}  // namespace AccountTests
