#pragma once

#include "Platform/Services/IRewardedAd.h"

namespace Platform::Services {

// A test double of a loaded rewarded ad: it shows nothing; the test plays the ad network's part
// with Reward, Close and Fail.
class ScriptedRewardedAd final : public IRewardedAd {
public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;

    bool CanShowAd() const override { return canShow && !destroyed; }
    void Show(RewardCallback onReward) override;
    void Destroy() override { destroyed = true; }

    bool HasRewardCallback() const { return static_cast<bool>(onReward_); }
    // The reward callback of the last showing, on the calling thread.
    void Reward();
    void Close() { OnAdFullScreenContentClosed.Raise(); }
    void Fail(const SdkError& error = {1, "scripted show failure"}) { OnAdFullScreenContentFailed.Raise(error); }

private:
    RewardCallback onReward_;
};

}  // namespace Platform::Services
