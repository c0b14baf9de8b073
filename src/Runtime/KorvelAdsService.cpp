/*
 * Runs the ad life cycle as a chain of queued handlers: consent update, consent form, SDK
 * initialisation and load, followed by show, close and delayed disposal, which leads back to Load.
 * The flags initialized, loading and showing, together with ad and shownAd, decide which step may
 * start. Update drains the queue before it looks for a due load, so that check sees the answers
 * just handled. A loaded ad waits in ad until ShowRewardedHint moves it to shownAd, where it stays
 * until DisposeLater destroys it.
 */
#include "Runtime/KorvelAdsService.h"

#include "Engine/Core/Redraw.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Platform/Services/MobileAds.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountService.h"
#include "Runtime/RewardSession.h"
#include "Runtime/ServiceConfig.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

namespace Korvel::WordConnect {

using Platform::Services::IRewardedAd;
using Platform::Services::MobileAds;
using Platform::Services::PrivacyOptionsRequirementStatus;
using Platform::Services::SdkError;

namespace {

Engine::Ref<KorvelAdsService>& instance()
{
    static Engine::Ref<KorvelAdsService> live;
    return live;
}

double Now() { return Engine::Time::realtimeSinceStartup(); }

}  // namespace

KorvelAdsService* KorvelAdsService::Instance() { return instance().get(); }

template <class... Args>
std::function<void(Args...)> KorvelAdsService::Queued(void (KorvelAdsService::*handler)(Args...))
{
    // Only the queue is touched on the SDK's thread; the handler runs in this service's frame.
    return [queue = callbacks, this, handler](Args... args) {
        // The lambda shares ownership of the queue, so an answer that comes after the service is
        // gone still has a queue to land in. The raw this is used only when RunQueued drains that
        // queue from the service's own Update.
        queue->Enqueue([this, handler, args...] { (this->*handler)(args...); });
    };
}

const ServiceConfig* KorvelAdsService::Config() const
{
    const KorvelAccountService* account = KorvelAccountService::Instance();
    return account ? &account->Config() : nullptr;
}

bool KorvelAdsService::AdsEnabled() const
{
    const ServiceConfig* config = Config();
    return config && config->enableAds;
}

bool KorvelAdsService::Ready() const
{
    // Quarantined is checked here because RewardSession::TryGrant refuses the hint in that state,
    // and the player would watch an ad for nothing.
    return AdsEnabled() && ad && ad->CanShowAd() && !showing && !ProgressStore::Quarantined();
}

bool KorvelAdsService::PrivacyRequired() const
{
    return AdsEnabled() && MobileAds::Consent().PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required;
}

void KorvelAdsService::Awake()
{
    instance() = this;
    // Must exist before Start, because Queued copies this pointer into its callbacks and RunQueued
    // dereferences it in every Update.
    callbacks = std::make_shared<CallbackQueue>();
    if (AdsEnabled())
        MobileAds::Current().SetRaiseAdEventsOnMainThread(true);
}

void KorvelAdsService::Start()
{
    if (AdsEnabled())
        MobileAds::Consent().Update(Queued(&KorvelAdsService::OnConsentUpdated));
}

void KorvelAdsService::Update()
{
    RunQueued();
    LoadWhenDue();
}

void KorvelAdsService::OnDestroy()
{
    DestroyHeldAd();
    // DestroyHeldAd does not cover an ad that is on screen or waiting for DisposeLater.
    if (shownAd)
        shownAd->Destroy();
    shownAd = nullptr;
}

void KorvelAdsService::RunQueued()
{
    for (const CallbackQueue::Action& action : callbacks->TakeAll())
        action();
}

void KorvelAdsService::OnConsentUpdated(std::optional<SdkError> error)
{
    if (error) {
        status = consentUpdateFailedText;
        // A failed update does not end the chain: CanRequestAds still decides whether ads may be
        // requested.
        InitializeIfAllowed();
        return;
    }
    MobileAds::Consent().LoadAndShowConsentFormIfRequired(Queued(&KorvelAdsService::OnConsentFormDismissed));
}

void KorvelAdsService::OnConsentFormDismissed(std::optional<SdkError> error)
{
    if (error)
        status = consentFormFailedText;
    InitializeIfAllowed();
}

void KorvelAdsService::InitializeIfAllowed()
{
    if (!AdsEnabled() || !MobileAds::Consent().CanRequestAds())
        return;
    // Reached again after the privacy options are dismissed; the SDK is already up then, so only a
    // load is needed.
    if (initialized) {
        Load();
        return;
    }
    MobileAds::Current().Initialize(Queued(&KorvelAdsService::OnInitialized));
}

void KorvelAdsService::OnInitialized()
{
    initialized = true;
    Load();
}

void KorvelAdsService::Load()
{
    if (!AdsEnabled() || !initialized || loading || showing || !MobileAds::Consent().CanRequestAds())
        return;
    const std::string unit = Config()->RewardedId();
    if (Engine::Text::IsBlank(unit)) {
        status.clear();
        // Without a unit id there is nothing to retry: Now() never reaches infinity, so
        // LoadWhenDue stops calling Load.
        retryAt = std::numeric_limits<double>::infinity();
        return;
    }
    // Set before the request, so LoadWhenDue cannot start a second load while the answer is on its
    // way or still queued.
    loading = true;
    DestroyHeldAd();
    status = loadingText;
    MobileAds::Current().LoadRewardedAd(unit, Queued(&KorvelAdsService::OnAdLoaded));
}

void KorvelAdsService::OnAdLoaded(std::shared_ptr<IRewardedAd> loaded, std::optional<SdkError> error)
{
    loading = false;
    if (!error && loaded) {
        ad = std::move(loaded);
        status = offerText;
        return;
    }
    if (loaded)
        loaded->Destroy();
    status = notReadyText;
    // A failure handled at 100 s sets retryAt to 130 s, and LoadWhenDue holds back until then.
    retryAt = Now() + retrySeconds;
}

void KorvelAdsService::LoadWhenDue()
{
    // An ad that just closed is followed by the next one only after its delayed disposal.
    if (!initialized || loading || showing || ad || shownAd)
        return;
    if (Now() >= retryAt)
        Load();
    else
        Engine::Redraw::RequestAt(retryAt);
}

void KorvelAdsService::ShowRewardedHint()
{
    Vyn::WordConnect::WordConnectManager* game = Vyn::WordConnect::WordConnectManager::Instance();
    if (!Ready() || !game || !game->IsGameActive() || game->IsPaused())
        return;
    auto session = std::make_shared<RewardSession>(game);
    // Emptying ad makes Ready false and keeps DestroyHeldAd away from the ad that is on screen.
    const std::shared_ptr<IRewardedAd> shown = std::exchange(ad, nullptr);
    // Both members are set before Show, since Finish ignores a notification unless showing is true
    // and shownAd matches.
    showing = true;
    shownAd = shown;

    // The ad's own events must not keep it alive; they end with the service.
    const std::weak_ptr<IRewardedAd> weakShown = shown;
    shown->OnAdFullScreenContentClosed.Subscribe(
        this, [this, weakShown, session] { Finish(weakShown.lock(), *session, false); });
    shown->OnAdFullScreenContentFailed.Subscribe(
        this, [this, weakShown, session](const SdkError&) { Finish(weakShown.lock(), *session, true); });
    shown->Show([queue = callbacks, session](const Platform::Services::Reward&) {
        // The grant may run after Finish has closed the session. TryGrant does not look at closed,
        // so the hint is still given while the same level is in play.
        queue->Enqueue([session] { session->TryGrant(); });
    });
}

void KorvelAdsService::Finish(const std::shared_ptr<IRewardedAd>& finished, RewardSession& session, bool failed)
{
    // Only the first closed or failed notification of the ad on screen acts.
    if (!showing || !finished || finished != shownAd)
        return;
    if (failed)
        status = showFailedText;
    showing = false;
    // The level resumes at once, whether the ad closed or failed; only the ad's destruction waits.
    session.Close();
    StartRoutine(DisposeLater(finished));
}

Engine::Routine KorvelAdsService::DisposeLater(std::shared_ptr<IRewardedAd> finished)
{
    // The by-value parameter keeps the ad alive across this wait.
    co_await Engine::WaitForSecondsRealtime{disposalDelaySeconds};
    finished->Destroy();
    // Another ad may have been loaded and shown during the wait, and its shownAd entry must stay.
    if (shownAd == finished)
        shownAd = nullptr;
    if (!ad)  // an ad loaded meanwhile is kept
        Load();
}

void KorvelAdsService::ShowPrivacyOptions()
{
    if (AdsEnabled())
        MobileAds::Consent().ShowPrivacyOptionsForm(Queued(&KorvelAdsService::OnPrivacyOptionsDismissed));
}

void KorvelAdsService::OnPrivacyOptionsDismissed(std::optional<SdkError> error)
{
    if (error) {
        status = privacyFormFailedText;
        return;
    }
    // The held ad was requested before the player's latest choices, so it is dropped and a new one
    // is loaded if consent still allows it.
    DestroyHeldAd();
    InitializeIfAllowed();
}

void KorvelAdsService::DestroyHeldAd()
{
    if (ad)
        ad->Destroy();
    ad = nullptr;
}

}  // namespace Korvel::WordConnect
