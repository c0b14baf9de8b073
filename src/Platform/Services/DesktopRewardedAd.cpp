/*
 * Shows a single test advertisement and turns what happens in its overlay into the reward callback
 * and the full-screen events. Show uses the ad up whether it succeeds or fails; after that the
 * overlay's callbacks lead to OnRewarded and OnClosed. The overlay's callbacks refer to the ad
 * weakly, and the ad refers to its worker weakly, so neither is kept alive that way.
 */
#include "Platform/Services/DesktopRewardedAd.h"

#include "Platform/Services/MainThreadCallbacks.h"
#include "Platform/Services/SdkWorker.h"
#include "Platform/Services/TestAdOverlay.h"

#include <utility>

namespace Platform::Services {

namespace {

const SdkError alreadyShown{1, "The ad has already been shown or destroyed."};
const SdkError showFailed{2, "The test ad could not be shown (failShows is set)."};
const Reward testReward{"hint", 1.0};

}  // namespace

DesktopRewardedAd::DesktopRewardedAd(Options options, std::weak_ptr<SdkWorker> worker)
    : options_(std::move(options)), worker_(std::move(worker))
{
}

DesktopRewardedAd::~DesktopRewardedAd()
{
    // The weak references held by the overlay's callbacks can no longer be locked at this point,
    // so this dismissal raises no event.
    if (overlay_)
        overlay_->Dismiss();
}

void DesktopRewardedAd::Show(RewardCallback onReward)
{
    if (!CanShowAd() || options_.failShow) {
        // Must be read before shown_ is set, or a failShow failure would be reported as
        // alreadyShown.
        const SdkError error = CanShowAd() ? showFailed : alreadyShown;
        shown_ = true;
        // The shared pointer keeps the ad alive until its event has been raised.
        RaiseEvent([self = shared_from_this(), error] { self->OnAdFullScreenContentFailed.Raise(error); });
        return;
    }
    shown_ = true;
    onReward_ = std::move(onReward);
    std::weak_ptr<DesktopRewardedAd> self = weak_from_this();
    overlay_ = TestAdOverlay::Open(
        options_.unitId,
        [self] {
            if (auto ad = self.lock())
                ad->OnRewarded();
        },
        [self] {
            if (auto ad = self.lock())
                ad->OnClosed();
        });
}

void DesktopRewardedAd::Destroy()
{
    destroyed_ = true;
    // Cleared before the overlay is dismissed, so OnRewarded ignores any reward reported from here
    // on.
    onReward_ = nullptr;
    if (overlay_)
        overlay_->Dismiss();
    overlay_ = nullptr;
}

void DesktopRewardedAd::OnRewarded()
{
    auto worker = worker_.lock();
    if (!worker || !onReward_)
        return;
    // The exchange empties onReward_, so a second report from the overlay grants nothing.
    worker->Post([onReward = std::exchange(onReward_, {})] { onReward(testReward); });
}

void DesktopRewardedAd::OnClosed()
{
    overlay_ = nullptr;
    RaiseEvent([self = shared_from_this()] { self->OnAdFullScreenContentClosed.Raise(); });
}

void DesktopRewardedAd::RaiseEvent(std::function<void()> raise)
{
    if (options_.eventsOnMainThread) {
        MainThreadCallbacks::Post(std::move(raise));
        return;
    }
    // Without a worker the event is dropped.
    if (auto worker = worker_.lock())
        worker->Post(std::move(raise));
}

}  // namespace Platform::Services
