#pragma once

#include "Engine/Core/Event.h"
#include "Platform/Services/Reward.h"
#include "Platform/Services/SdkError.h"

#include <functional>

namespace Platform::Services {

// A loaded rewarded advertisement of the mobile ads SDK. The reward callback may arrive on any
// thread; the full-screen events arrive on the main thread when the SDK was asked to raise ad
// events there.
class IRewardedAd {
public:
    using RewardCallback = std::function<void(const Reward&)>;

    virtual ~IRewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show(RewardCallback onReward) = 0;
    virtual void Destroy() = 0;

    Engine::Event<> OnAdFullScreenContentClosed;
    Engine::Event<const SdkError&> OnAdFullScreenContentFailed;
};

}  // namespace Platform::Services
