#pragma once

#include "Platform/Services/IRewardedAd.h"
#include "Platform/Services/SdkError.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Services {

// The mobile ads SDK, by the operations the game uses. Completion callbacks may arrive on any
// thread, on a later moment than the call.
class IMobileAds {
public:
    using InitializeCallback = std::function<void()>;
    // The ad, or the error (an ad with an error may still be delivered, and must then be destroyed).
    using LoadCallback = std::function<void(std::shared_ptr<IRewardedAd>, std::optional<SdkError>)>;

    virtual ~IMobileAds() = default;

    // The full-screen events of every ad are raised on the main thread from now on.
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(InitializeCallback onComplete) = 0;
    // Loads a rewarded ad for the unit with a default request.
    virtual void LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded) = 0;
};

}  // namespace Platform::Services
