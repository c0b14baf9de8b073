#pragma once

#include "Platform/Services/IConsentInformation.h"
#include "Platform/Services/IMobileAds.h"
#include "Platform/Services/ScriptedRewardedAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services {

// A test double of the mobile ads SDK and its consent component. Each call answers as scripted at
// once, on the calling thread or (answerFromOtherThread) on a thread of its own that has finished
// when the call returns; with holdAnswers the answers wait until the test releases them.
class ScriptedMobileAds final : public IMobileAds, public IConsentInformation {
public:
    // Consent component.
    std::optional<SdkError> updateError;
    std::optional<SdkError> consentFormError;
    std::optional<SdkError> privacyFormError;
    bool canRequestAds = true;
    PrivacyOptionsRequirementStatus privacyRequirement = PrivacyOptionsRequirementStatus::NotRequired;
    // Ads SDK: a load answers with loadError when set, else with a fresh ad (none with deliverNoAd).
    std::optional<SdkError> loadError;
    bool deliverNoAd = false;

    bool answerFromOtherThread = false;
    bool holdAnswers = false;

    // What was asked.
    bool eventsOnMainThread = false;
    int consentUpdates = 0;
    int consentForms = 0;
    int privacyForms = 0;
    int initializations = 0;
    std::vector<std::string> loadedUnits;
    std::vector<std::shared_ptr<ScriptedRewardedAd>> ads;  // every ad delivered, in order

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }
    void Initialize(InitializeCallback onComplete) override;
    void LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded) override;

    void Update(Completion onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override { return canRequestAds; }
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override { return privacyRequirement; }
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

    size_t HeldAnswers() const { return held_.size(); }
    // Delivers the held answers in the order they were given.
    void ReleaseHeld();
    std::shared_ptr<ScriptedRewardedAd> LastAd() const { return ads.empty() ? nullptr : ads.back(); }

private:
    void Deliver(std::function<void()> answer);
    void Run(const std::function<void()>& answer) const;

    std::vector<std::function<void()>> held_;
};

}  // namespace Platform::Services
