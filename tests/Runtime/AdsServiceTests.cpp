/*
 * Drives the ads service against a scripted SDK, from consent through initialisation and loading
 * to a shown ad, its reward and its disposal. Tests set errors, held answers or settings on the
 * fake first, then start the services and step frames until the state they need is reached. A
 * shown ad pauses the level, its reward grants a letter hint, and its close resumes play and leads
 * to the next load. The counts of loads, pauses, resumes and hints show that each of these happens
 * once.
 */
#include "Runtime/Support/AdsFixture.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/ServiceConfig.h"

#include <cmath>
#include <thread>

namespace AdsTests {
namespace {

using namespace Korvel::WordConnect;
using Platform::Services::PrivacyOptionsRequirementStatus;
using Platform::Services::SdkError;

TEST_F(AdsFixture, DisabledAdsTouchNoPartOfTheSdk)
{
    // Written before StartServices so that the service starts with ads off. The two Show calls
    // further down are made all the same and must have no effect, not even a pause.
    WriteSettings({.enableAds = false, .useTestAds = true, .androidRewardedId = ""});
    StartServices();
    StartLevel();
    host.StepFrames(10);
    ads->ShowRewardedHint();
    ads->ShowPrivacyOptions();
    host.StepFrames(3);

    EXPECT_FALSE(sdk->eventsOnMainThread);
    EXPECT_EQ(sdk->consentUpdates, 0);
    EXPECT_EQ(sdk->initializations, 0);
    EXPECT_EQ(sdk->privacyForms, 0);
    EXPECT_TRUE(sdk->loadedUnits.empty());
    EXPECT_FALSE(ads->Ready());
    EXPECT_FALSE(ads->PrivacyRequired());
    EXPECT_EQ(ads->Status(), "");
    EXPECT_FALSE(game->IsPaused());
}

TEST_F(AdsFixture, WithoutAnAccountServiceNothingStarts)
{
    Engine::GameObject::Create("Korvel Services")->AddComponent<KorvelAdsService>();
    host.StepFrames(5);
    EXPECT_EQ(sdk->consentUpdates, 0);
    EXPECT_FALSE(KorvelAdsService::Instance()->Ready());
}

TEST_F(AdsFixture, ConsentThenInitialisationThenTheTestUnitIsLoadedAndOffered)
{
    // Holding the answers stops the SDK after each request, so that each stage can be checked
    // before the next begins.
    sdk->holdAnswers = true;
    StartServices();
    EXPECT_TRUE(sdk->eventsOnMainThread);
    ASSERT_EQ(sdk->consentUpdates, 1);
    // Releases what is held and gives the service a frame to act on it. The four calls answer, in
    // turn, the consent update, the consent form, the initialisation and the load.
    const auto answer = [this] {
        sdk->ReleaseHeld();
        host.Step();
    };
    answer();
    EXPECT_EQ(sdk->consentForms, 1);
    answer();
    EXPECT_EQ(sdk->initializations, 1);
    answer();
    EXPECT_TRUE(ads->Initialized());
    EXPECT_TRUE(ads->Loading());
    EXPECT_EQ(ads->Status(), KorvelAdsService::loadingText);
    ASSERT_EQ(sdk->loadedUnits, std::vector<std::string>{ServiceConfig::androidTestRewardedId});
    answer();
    EXPECT_TRUE(ads->Ready());
    EXPECT_EQ(ads->Status(), KorvelAdsService::offerText);
}

// The first three flags script the SDK, the last two fields are what must follow. Whether
// initialisation is tried depends on canRequestAds, not on the failure: a failed update gives 1
// with ads allowed and 0 with ads refused.
struct ConsentFailure {
    const char* name;
    bool updateFails;
    bool formFails;
    bool canRequestAds;
    const char* status;
    int initializations;
};

class ConsentFailureTest : public AdsFixture, public ::testing::WithParamInterface<ConsentFailure> {};

TEST_P(ConsentFailureTest, IsReportedAndInitialisationIsStillAttempted)
{
    const ConsentFailure& failure = GetParam();
    if (failure.updateFails)
        sdk->updateError = SdkError{1, "offline"};
    if (failure.formFails)
        sdk->consentFormError = SdkError{2, "form"};
    sdk->canRequestAds = failure.canRequestAds;
    sdk->holdAnswers = true;
    StartServices();
    // Stops at the first round that shows the expected text, because further answers would replace
    // it: once initialisation is answered, the loading text takes its place.
    for (int round = 0; round < 3 && ads->Status() != failure.status; ++round) {
        sdk->ReleaseHeld();
        host.Step();
    }
    EXPECT_EQ(ads->Status(), failure.status);
    EXPECT_EQ(sdk->initializations, failure.initializations);
    // A failed update goes on without a form; otherwise the form is asked for once, even if it
    // then fails.
    EXPECT_EQ(sdk->consentForms, failure.updateFails ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Consent, ConsentFailureTest,
    ::testing::Values(ConsentFailure{"UpdateFailsAdsAllowed", true, false, true, KorvelAdsService::consentUpdateFailedText, 1},
                      ConsentFailure{"UpdateFailsAdsRefused", true, false, false, KorvelAdsService::consentUpdateFailedText, 0},
                      ConsentFailure{"FormFails", false, true, true, KorvelAdsService::consentFormFailedText, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, AFailedLoadIsRetriedNoEarlierThanThirtySecondsOfRealTime)
{
    sdk->loadError = SdkError{3, "no fill"};
    StartServices();
    // Both conditions are needed: before the first load starts, the service is not loading either.
    StepUntil([this] { return !sdk->loadedUnits.empty() && !ads->Loading(); });
    ASSERT_EQ(ads->Status(), KorvelAdsService::notReadyText);
    const double failedAt = host.now();
    // The small tolerance allows for the gap between the failure and the frame in which it is
    // noticed here.
    EXPECT_NEAR(ads->RetryAt(), failedAt + KorvelAdsService::retrySeconds, 0.02);

    sdk->loadError.reset();
    // Ends half a second before the retry is due, at 29.5 of the 30 seconds; the next wait may add
    // one second, which takes it past the due time.
    host.StepSeconds(KorvelAdsService::retrySeconds - 0.5f, 0.25f);
    EXPECT_EQ(sdk->loadedUnits.size(), 1u) << "retried too early";
    StepUntil([this] { return sdk->loadedUnits.size() > 1; }, 1.0f);
    ASSERT_EQ(sdk->loadedUnits.size(), 2u);
    EXPECT_GE(host.now(), ads->RetryAt());
    StepUntilReady();
    EXPECT_EQ(ads->Status(), KorvelAdsService::offerText);
}

TEST_F(AdsFixture, ABlankUnitIdParksTheServiceWithoutLoads)
{
    // With test ads off the configured id is used, and one made of white space counts as blank.
    WriteSettings({.enableAds = true, .useTestAds = false, .androidRewardedId = " \t"});
    StartServices();
    // Forty seconds is longer than the retry delay, so a retry would have shown up as a load.
    host.StepSeconds(40.0f, 0.5f);
    EXPECT_TRUE(ads->Initialized());
    EXPECT_TRUE(sdk->loadedUnits.empty());
    // An infinite retry time is never reached, which is what keeps the service parked.
    EXPECT_TRUE(std::isinf(ads->RetryAt()));
    EXPECT_EQ(ads->Status(), "");
}

TEST_F(AdsFixture, NoAdIsShownWhileTheLevelIsPausedOrOver)
{
    StartServices();
    StartLevel();
    StepUntilReady();
    game->Pause();
    ads->ShowRewardedHint();
    // Play is continued before the level is stopped, so the second refusal comes from the ended
    // level and not from the pause. Neither attempt uses up the loaded ad.
    game->Continue();
    game->ForceStop();
    ads->ShowRewardedHint();
    EXPECT_EQ(sdk->LastAd()->shows, 0);
    EXPECT_TRUE(ads->Ready());
}

class RewardOrderTest : public AdsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardOrderTest, RewardAndCloseInEitherOrderGiveOneHintAndOneResume)
{
    const bool rewardFirst = GetParam();
    StartServices();
    StartLevel();
    StepUntilReady();
    const int before = LetterHints();
    ads->ShowRewardedHint();
    auto shown = sdk->LastAd();
    ASSERT_EQ(shown->shows, 1);
    EXPECT_TRUE(game->IsPaused());
    EXPECT_FALSE(ads->Ready()) << "nothing to offer while an ad is on screen";

    if (rewardFirst) {
        shown->Reward();
        // The frame between the two lets the first notification be handled completely before the
        // second arrives. In the close-first order the reward then reaches a level that has
        // already resumed, and must still count.
        host.Step();
        shown->Close();
    } else {
        shown->Close();
        host.Step();
        shown->Reward();
    }
    shown->Reward();  // a repeated reward grants nothing more
    host.StepFrames(2);

    EXPECT_EQ(LetterHints(), before + 1);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(game->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Order, RewardOrderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RewardFirst" : "CloseFirst"; });

TEST_F(AdsFixture, ARewardForALevelThatEndedOrWasReplacedGrantsNothing)
{
    StartServices();
    StartLevel();
    StepUntilReady();
    ads->ShowRewardedHint();
    const int ended = LetterHints();
    game->ForceStop();
    sdk->LastAd()->Reward();
    sdk->LastAd()->Close();
    host.Step();
    EXPECT_EQ(LetterHints(), ended);

    // Longer than the disposal delay, so the used ad is gone and a new one has been requested
    // before StepUntilReady waits for it.
    host.StepSeconds(1.5f);
    StartAnotherLevel();
    StepUntilReady();
    ads->ShowRewardedHint();
    // Counted before the level is replaced under the open ad, so neither the replacement nor the
    // late reward may change it.
    const int before = LetterHints();
    StartAnotherLevel();
    sdk->LastAd()->Reward();
    sdk->LastAd()->Close();
    host.Step();
    EXPECT_EQ(LetterHints(), before);
    EXPECT_EQ(resumes, 0) << "the new level was never paused by the ad";
}

TEST_F(AdsFixture, TwoFinishNotificationsRunTheFinishStepOnce)
{
    StartServices();
    StartLevel();
    StepUntilReady();
    ads->ShowRewardedHint();
    auto shown = sdk->LastAd();
    // No frame is stepped before the checks, so on the main thread these take effect within the
    // call. The first one decides the outcome: the later close must not replace the failure text
    // or resume a second time.
    shown->Fail();
    shown->Close();
    shown->Fail();
    EXPECT_EQ(ads->Status(), KorvelAdsService::showFailedText);
    EXPECT_FALSE(ads->Showing());
    EXPECT_EQ(resumes, 1);
    host.StepSeconds(1.5f);
    EXPECT_TRUE(shown->destroyed);
    EXPECT_EQ(sdk->loadedUnits.size(), 2u) << "one disposal, one new load";
}

TEST_F(AdsFixture, TheNextAdIsRequestedAboutOneSecondAfterAClose)
{
    StartServices();
    StartLevel();
    StepUntilReady();
    ads->ShowRewardedHint();
    auto shown = sdk->LastAd();
    shown->Close();
    // Stops 0.1 seconds short of the delay, where the old ad must still exist; the next 0.15
    // seconds end 0.05 past it, where the disposal and the second load must both have happened.
    host.StepSeconds(KorvelAdsService::disposalDelaySeconds - 0.1f);
    EXPECT_FALSE(shown->destroyed);
    EXPECT_EQ(sdk->loadedUnits.size(), 1u);
    host.StepSeconds(0.15f);
    EXPECT_TRUE(shown->destroyed);
    EXPECT_EQ(sdk->loadedUnits.size(), 2u);
    StepUntilReady();
    EXPECT_EQ(ads->Status(), KorvelAdsService::offerText);
}

TEST_F(AdsFixture, AnswersFromAnotherThreadAreHandledInTheNextFrameInOrder)
{
    sdk->answerFromOtherThread = true;
    StartServices();
    StartLevel();
    StepUntilReady();
    ASSERT_TRUE(ads->Ready());
    ads->ShowRewardedHint();
    auto shown = sdk->LastAd();
    const int before = LetterHints();
    // Joined at once, so the reward call has returned before the count is read and only the
    // service's frame is still outstanding.
    std::thread([shown] { shown->Reward(); }).join();
    EXPECT_EQ(LetterHints(), before) << "granted only on the main thread, in the service's frame";
    host.Step();
    EXPECT_EQ(LetterHints(), before + 1);

}

TEST_F(AdsFixture, HeldAnswersReleasedFromAnotherThreadRunOldestFirst)
{
    sdk->privacyRequirement = PrivacyOptionsRequirementStatus::Required;
    StartServices();
    StepUntilReady();
    // Switched on only after the first ad is ready, since the start-up needs its answers to flow.
    sdk->holdAnswers = true;
    // The error is set for the first request and cleared before the second, so the queue holds a
    // failure followed by a success.
    sdk->privacyFormError = SdkError{1, "form"};
    ads->ShowPrivacyOptions();
    sdk->privacyFormError.reset();
    ads->ShowPrivacyOptions();
    std::thread([this] { sdk->ReleaseHeld(); }).join();
    EXPECT_EQ(ads->Status(), KorvelAdsService::offerText) << "nothing handled off the main thread";
    // One frame handles both answers. In the reverse order the failure text would be left standing
    // instead of the loading text.
    host.Step();
    // The failure first, then the success that starts the next load.
    EXPECT_EQ(ads->Status(), KorvelAdsService::loadingText);
    EXPECT_EQ(sdk->loadedUnits.size(), 2u);
}

TEST_F(AdsFixture, PrivacyOptionsAreOfferedAndReportTheirOutcome)
{
    sdk->privacyRequirement = PrivacyOptionsRequirementStatus::Required;
    StartServices();
    StepUntilReady();
    EXPECT_TRUE(ads->PrivacyRequired());

    sdk->privacyFormError = SdkError{1, "form"};
    ads->ShowPrivacyOptions();
    host.Step();
    EXPECT_EQ(ads->Status(), KorvelAdsService::privacyFormFailedText);
    // A failed form changes no choice, so the ad already loaded is kept.
    EXPECT_FALSE(sdk->LastAd()->destroyed);

    sdk->privacyFormError.reset();
    // Taken before the form is shown, because LastAd would return the newly requested ad
    // afterwards.
    auto held = sdk->LastAd();
    ads->ShowPrivacyOptions();
    host.Step();
    EXPECT_TRUE(held->destroyed) << "the next ad is asked for under the new choice";
    EXPECT_EQ(sdk->loadedUnits.size(), 2u);
}

}  // namespace
}  // namespace AdsTests
