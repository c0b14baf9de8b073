#pragma once

#include "Engine/Core/Ref.h"
#include "Platform/Services/IRewardedAd.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Services {

class SdkWorker;
class TestAdOverlay;

// A rewarded ad of the desktop stand-in: shown once, as the test advertisement overlay. The reward
// is reported on the SDK's worker thread; the full-screen events on the main thread when asked
// for, else on the worker.
class DesktopRewardedAd final : public IRewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    struct Options {
        std::string unitId;
        bool failShow = false;
        bool eventsOnMainThread = false;
    };

    DesktopRewardedAd(Options options, std::weak_ptr<SdkWorker> worker);
    ~DesktopRewardedAd() override;

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show(RewardCallback onReward) override;
    void Destroy() override;

private:
    void RaiseEvent(std::function<void()> raise);
    void OnRewarded();
    void OnClosed();

    Options options_;
    std::weak_ptr<SdkWorker> worker_;
    RewardCallback onReward_;
    Engine::Ref<TestAdOverlay> overlay_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace Platform::Services
