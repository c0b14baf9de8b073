#pragma once

#include "Platform/Services/ConsentChoice.h"
#include "Platform/Services/IConsentInformation.h"
#include "Platform/Services/IMobileAds.h"
#include "Platform/Services/MobileAdsSettings.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Platform::Services {

class SdkWorker;

// The desktop stand-in for the mobile ads SDK and its consent component. Ads are the test
// advertisement overlay; the consent form is a dialog above the game whose choice is kept in the
// data folder. Answers arrive on a worker thread of its own, as a real SDK's may; failures are
// switched on by its settings ("mobile-ads.json" in the data folder). Made with make_shared: the
// consent form answers only while the SDK object still exists.
class DesktopMobileAds final : public IMobileAds,
                               public IConsentInformation,
                               public std::enable_shared_from_this<DesktopMobileAds> {
public:
    static constexpr const char* settingsFileName = "mobile-ads.json";

    DesktopMobileAds(MobileAdsSettings settings, std::filesystem::path dataFolder);
    ~DesktopMobileAds() override;
    // With the settings and the remembered choice of the app's persistent data folder.
    static std::shared_ptr<DesktopMobileAds> FromDataFolder();

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
    void Initialize(InitializeCallback onComplete) override;
    void LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded) override;

    void Update(Completion onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

    // Returns once every answer given so far has been delivered.
    void WaitForAnswers();

private:
    void Answer(Completion completion, std::optional<SdkError> error);
    void AskForConsent(Completion onDismissed);
    void Remember(bool granted, Completion onDismissed);

    MobileAdsSettings settings_;
    std::filesystem::path dataFolder_;
    std::optional<ConsentChoice> choice_;
    bool updated_ = false;
    bool eventsOnMainThread_ = false;
    std::shared_ptr<SdkWorker> worker_;
};

}  // namespace Platform::Services
