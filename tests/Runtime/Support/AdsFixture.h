#pragma once

#include "Engine/Core/TestHost.h"
#include "Platform/Services/ScriptedGameServices.h"
#include "Platform/Services/ScriptedMobileAds.h"
#include "Runtime/KorvelAdsService.h"
#include "Support/TempFolder.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace AdsTests {

// A fresh app in the engine's test host: its own data and assets folders (the services' settings
// asset written by the test), a clean progress store, unconfigured game services and the
// scripted ads SDK.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture();
    ~AdsFixture() override;

    struct Settings {
        bool enableAds = true;
        bool useTestAds = true;
        std::string androidRewardedId;
    };
    void WriteSettings(const Settings& settings) const;

    // "Korvel Services" with the account service and the ads service, and their first frame.
    Korvel::WordConnect::KorvelAdsService& StartServices();
    // Frames until the service holds an ad (or a second of frames passed).
    void StepUntilReady();
    // A controller playing a fresh level.
    Vyn::WordConnect::WordConnectManager& StartLevel();
    void StartAnotherLevel();
    int LetterHints() const { return game->WordConnectState()->LetterHintBalance; }
    void StepUntil(const std::function<bool()>& condition, float seconds = 2.0f);

    Engine::TestHost host;
    TestSupport::TempFolder folder;
    std::shared_ptr<Platform::Services::ScriptedMobileAds> sdk = std::make_shared<Platform::Services::ScriptedMobileAds>();
    std::shared_ptr<Platform::Services::ScriptedGameServices> gameServices =
        std::make_shared<Platform::Services::ScriptedGameServices>();
    Korvel::WordConnect::KorvelAdsService* ads = nullptr;
    Vyn::WordConnect::WordConnectManager* game = nullptr;
    int pauses = 0;
    int resumes = 0;
};

}  // namespace AdsTests
