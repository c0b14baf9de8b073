#pragma once

#include "Platform/Services/PrivacyOptionsRequirementStatus.h"
#include "Platform/Services/SdkError.h"

#include <functional>
#include <optional>

namespace Platform::Services {

// The ad network's consent component, by the operations the game uses. Completion callbacks may
// arrive on any thread; none means success.
class IConsentInformation {
public:
    using Completion = std::function<void(std::optional<SdkError>)>;

    virtual ~IConsentInformation() = default;

    // Updates the consent information with default request parameters.
    virtual void Update(Completion onUpdated) = 0;
    // Shows the consent form when the player's consent is required; reports on its dismissal.
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
};

}  // namespace Platform::Services
