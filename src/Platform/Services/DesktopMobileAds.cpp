/*
 * Plays the part of an ads SDK and its consent flow, with failures chosen by the settings. Results
 * are worked out on the calling thread and their callbacks posted to one SdkWorker. Consent runs
 * from Update, which sets updated_, through a form request, which opens ConsentDialog when there
 * is something to ask, to Remember, which saves the choice and then adopts it. CanRequestAds does
 * not look at updated_, so a choice loaded from the data folder counts before any update.
 */
#include "Platform/Services/DesktopMobileAds.h"

#include "Engine/Core/Log.h"
#include "Platform/FileSystem.h"
#include "Platform/Services/ConsentDialog.h"
#include "Platform/Services/DesktopRewardedAd.h"
#include "Platform/Services/SdkWorker.h"

#include <utility>

namespace Platform::Services {

namespace {

const SdkError updateFailed{1, "The consent information could not be updated (failConsentUpdate is set)."};
const SdkError noFill{3, "No ad to show (failLoads is set)."};
const SdkError invalidUnit{1, "The ad unit id is empty."};
const SdkError notUpdated{1, "The consent information has not been updated."};

SdkError ChoiceNotSaved(const std::string& reason) { return {2, "The consent choice could not be saved: " + reason}; }

}  // namespace

// choice_ is loaded from the member dataFolder_, because the parameter has been moved from by
// then. This depends on dataFolder_ being declared before choice_ in the class.
DesktopMobileAds::DesktopMobileAds(MobileAdsSettings settings, std::filesystem::path dataFolder)
    : settings_(settings),
      dataFolder_(std::move(dataFolder)),
      choice_(ConsentChoice::Load(dataFolder_)),
      worker_(std::make_shared<SdkWorker>())
{
}

DesktopMobileAds::~DesktopMobileAds() = default;

std::shared_ptr<DesktopMobileAds> DesktopMobileAds::FromDataFolder()
{
    const std::filesystem::path folder = FileSystem::PersistentDataPath();
    return std::make_shared<DesktopMobileAds>(MobileAdsSettings::LoadFile((folder / settingsFileName).string()), folder);
}

void DesktopMobileAds::Initialize(InitializeCallback onComplete)
{
    Engine::Log::Info("Mobile ads: desktop stand-in active (test advertisements only).");
    worker_->Post(std::move(onComplete));
}

void DesktopMobileAds::LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded)
{
    std::shared_ptr<IRewardedAd> ad;
    std::optional<SdkError> error;
    // The order decides which error is reported: an empty id gives invalidUnit even when failLoads
    // is set. A successful load copies eventsOnMainThread_ into the ad, so a later
    // SetRaiseAdEventsOnMainThread affects only ads loaded after it.
    if (unitId.empty())
        error = invalidUnit;
    else if (settings_.failLoads)
        error = noFill;
    else
        ad = std::make_shared<DesktopRewardedAd>(
            DesktopRewardedAd::Options{unitId, settings_.failShows, eventsOnMainThread_}, worker_);
    // mutable allows the captured ad to be moved on to the callback, so the posted job does not
    // hold on to it as well.
    worker_->Post([onLoaded = std::move(onLoaded), ad = std::move(ad), error]() mutable { onLoaded(std::move(ad), error); });
}

void DesktopMobileAds::Update(Completion onUpdated)
{
    // With failConsentUpdate set, updated_ stays false, so later form requests are answered with
    // notUpdated.
    if (!settings_.failConsentUpdate)
        updated_ = true;
    Answer(std::move(onUpdated), settings_.failConsentUpdate ? std::optional(updateFailed) : std::nullopt);
}

void DesktopMobileAds::LoadAndShowConsentFormIfRequired(Completion onDismissed)
{
    if (!updated_) {
        Answer(std::move(onDismissed), notUpdated);
        return;
    }
    // A remembered denial is a choice too, so the player is not asked again and the caller is told
    // of success.
    if (!settings_.consentRequired || choice_) {
        Answer(std::move(onDismissed), std::nullopt);
        return;
    }
    AskForConsent(std::move(onDismissed));
}

// Tests whether the player has answered, not what the answer was: a denied choice gives true as
// well.
bool DesktopMobileAds::CanRequestAds() const { return !settings_.consentRequired || choice_.has_value(); }

PrivacyOptionsRequirementStatus DesktopMobileAds::PrivacyOptionsRequirement() const
{
    if (!updated_)
        return PrivacyOptionsRequirementStatus::Unknown;
    return settings_.consentRequired ? PrivacyOptionsRequirementStatus::Required
                                     : PrivacyOptionsRequirementStatus::NotRequired;
}

void DesktopMobileAds::ShowPrivacyOptionsForm(Completion onDismissed)
{
    if (PrivacyOptionsRequirement() != PrivacyOptionsRequirementStatus::Required) {
        Answer(std::move(onDismissed), notUpdated);
        return;
    }
    // An existing choice does not stop the dialog here, unlike in
    // LoadAndShowConsentFormIfRequired, so the player can change it.
    AskForConsent(std::move(onDismissed));
}

void DesktopMobileAds::AskForConsent(Completion onDismissed)
{
    // The dialog holds this object weakly and does not keep it alive. If the object is gone when a
    // button is pressed, the choice is not saved and onDismissed is not called.
    ConsentDialog::Open([weak = weak_from_this(), onDismissed = std::move(onDismissed)](bool granted) mutable {
        if (auto self = weak.lock())
            self->Remember(granted, std::move(onDismissed));
    });
}

void DesktopMobileAds::Remember(bool granted, Completion onDismissed)
{
    const ConsentChoice choice{granted ? ConsentChoice::granted : ConsentChoice::denied};
    // Saving comes before the assignment to choice_, so after a failed save the earlier choice, or
    // the lack of one, still stands in memory and the caller receives the reason.
    try {
        choice.Save(dataFolder_);
    } catch (const std::filesystem::filesystem_error& failure) {
        Answer(std::move(onDismissed), ChoiceNotSaved(failure.what()));
        return;
    }
    choice_ = choice;
    Answer(std::move(onDismissed), std::nullopt);
}

void DesktopMobileAds::Answer(Completion completion, std::optional<SdkError> error)
{
    worker_->Post([completion = std::move(completion), error] { completion(error); });
}

void DesktopMobileAds::WaitForAnswers() { worker_->WaitIdle(); }

}  // namespace Platform::Services
