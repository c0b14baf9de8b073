/*
 * Each request is counted or recorded, then its callback is packed with a copy of the scripted
 * result into one closure and passed to Deliver, which runs it through Run or queues it in held_.
 * Since the result is copied when the request is made, changing a script field later does not
 * alter an answer already held.
 */
#include "Platform/Services/ScriptedMobileAds.h"

#include <thread>
#include <utility>

namespace Platform::Services {

void ScriptedMobileAds::Initialize(InitializeCallback onComplete)
{
    ++initializations;
    Deliver(std::move(onComplete));
}

void ScriptedMobileAds::LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded)
{
    loadedUnits.push_back(unitId);
    std::shared_ptr<ScriptedRewardedAd> ad;
    if (!loadError && !deliverNoAd) {
        ad = std::make_shared<ScriptedRewardedAd>();
        ads.push_back(ad);
    }
    Deliver([onLoaded = std::move(onLoaded), ad, error = loadError] { onLoaded(ad, error); });
}

void ScriptedMobileAds::Update(Completion onUpdated)
{
    ++consentUpdates;
    Deliver([onUpdated = std::move(onUpdated), error = updateError] { onUpdated(error); });
}

void ScriptedMobileAds::LoadAndShowConsentFormIfRequired(Completion onDismissed)
{
    ++consentForms;
    Deliver([onDismissed = std::move(onDismissed), error = consentFormError] { onDismissed(error); });
}

void ScriptedMobileAds::ShowPrivacyOptionsForm(Completion onDismissed)
{
    ++privacyForms;
    Deliver([onDismissed = std::move(onDismissed), error = privacyFormError] { onDismissed(error); });
}

void ScriptedMobileAds::ReleaseHeld()
{
    // The queue is emptied before the first answer runs, so an answer that makes another request
    // while holdAnswers is set adds to a new queue, not to the one being walked.
    for (const auto& answer : std::exchange(held_, {}))
        Run(answer);
}

void ScriptedMobileAds::Deliver(std::function<void()> answer)
{
    if (holdAnswers)
        held_.push_back(std::move(answer));
    else
        Run(answer);
}

void ScriptedMobileAds::Run(const std::function<void()>& answer) const
{
    if (answerFromOtherThread)
        std::thread(answer).join();
    else
        answer();
}

}  // namespace Platform::Services
