/*
 * Drives the desktop ad SDK through its consent forms and rewarded test ads inside a simulated
 * engine host, and checks what it reports, on which thread, and what it stores. Dialogs and
 * countdowns move forward when a test clicks or steps the host, while SDK answers arrive on
 * another thread, so a test acts first, calls WaitForAnswers, and then looks at what the callbacks
 * recorded. The SDK objects of one test share its temporary folder, which is how a second object
 * can stand for the next start of the app.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UITestDriver.h"
#include "Platform/Services/ConsentChoice.h"
#include "Platform/Services/ConsentDialog.h"
#include "Platform/Services/DesktopMobileAds.h"
#include "Platform/Services/TestAdOverlay.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>

namespace AdsTests {
namespace {

using namespace Platform::Services;

// What an SDK callback reported, and on which thread.
struct Answer {
    // Record can run on the SDK's thread while the test goes on. The tests read the fields without
    // taking this lock, so they call WaitForAnswers first.
    std::mutex mutex;
    int calls = 0;
    std::optional<SdkError> error;
    std::thread::id thread;

    // The returned function keeps a bare pointer to this Answer, so the Answer has to outlive the
    // last callback.
    IConsentInformation::Completion Completion()
    {
        return [this](std::optional<SdkError> reported) { Record(std::move(reported)); };
    }
    void Record(std::optional<SdkError> reported)
    {
        std::lock_guard lock(mutex);
        ++calls;
        error = std::move(reported);
        thread = std::this_thread::get_id();
    }
};

class DesktopAdsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the host already exists when the EventSystem
    // is created.
    DesktopAdsTest() { Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>(); }

    std::shared_ptr<DesktopMobileAds> Sdk(MobileAdsSettings settings) const
    {
        return std::make_shared<DesktopMobileAds>(settings, folder.Path());
    }
    static Engine::Button* ButtonNamed(const Engine::GameObject& root, const std::string& name)
    {
        for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>())
            if (button->gameObject()->name() == name)
                return button;
        return nullptr;
    }
    // The ASSERT leaves only this function: after a missing button the calling test runs on
    // without the click.
    void Press(const Engine::GameObject& root, const std::string& name)
    {
        host.Step();  // layout
        Engine::Button* button = ButtonNamed(root, name);
        ASSERT_NE(button, nullptr) << name;
        driver.Click(*static_cast<Engine::RectTransform*>(button->transform()));
    }
    // The callback writes to locals by reference, so WaitForAnswers must come before they are read
    // and before this function returns.
    std::shared_ptr<IRewardedAd> LoadAd(DesktopMobileAds& sdk)
    {
        std::shared_ptr<IRewardedAd> loaded;
        std::optional<SdkError> error;
        sdk.LoadRewardedAd("test-unit", [&](std::shared_ptr<IRewardedAd> ad, std::optional<SdkError> e) {
            loaded = std::move(ad);
            error = std::move(e);
        });
        sdk.WaitForAnswers();
        // Exactly one of ad and error must be set. If the callback never ran, loaded is null and
        // error is empty, so true is compared with false and the check fails as well.
        EXPECT_EQ(loaded == nullptr, error.has_value());
        return loaded;
    }

    // The driver is built from the host, so the host has to stay declared before it.
    Engine::TestHost host;
    Engine::UITestDriver driver{host};
    TestSupport::TempFolder folder;
};

TEST_F(DesktopAdsTest, TheConsentFormAsksOnceAndItsChoiceIsRemembered)
{
    auto sdk = Sdk({.consentRequired = true});
    EXPECT_FALSE(sdk->CanRequestAds());
    EXPECT_EQ(sdk->PrivacyOptionsRequirement(), PrivacyOptionsRequirementStatus::Unknown);
    Answer updated;
    sdk->Update(updated.Completion());
    Answer dismissed;
    // The form is up as soon as this call returns: neither a step nor a wait comes before the
    // lookup below.
    sdk->LoadAndShowConsentFormIfRequired(dismissed.Completion());
    auto* dialog = Engine::FindFirstObjectByType<ConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    Press(*dialog->gameObject(), "Do Not Consent Button");
    sdk->WaitForAnswers();

    EXPECT_EQ(updated.calls, 1);
    EXPECT_FALSE(updated.error);
    EXPECT_EQ(dismissed.calls, 1);
    EXPECT_FALSE(dismissed.error);
    EXPECT_NE(dismissed.thread, std::this_thread::get_id()) << "answers come from the SDK's own thread";
    EXPECT_TRUE(sdk->CanRequestAds()) << "non-personalised ads may still be requested";
    EXPECT_EQ(sdk->PrivacyOptionsRequirement(), PrivacyOptionsRequirementStatus::Required);
    EXPECT_EQ(ConsentChoice::Load(folder.Path())->consent, ConsentChoice::denied);
    host.Step();
    EXPECT_EQ(Engine::FindFirstObjectByType<ConsentDialog>(), nullptr);

    // The next start asks nothing; the privacy options reopen the form.
    auto again = Sdk({.consentRequired = true});
    EXPECT_TRUE(again->CanRequestAds());
    again->Update(updated.Completion());
    again->LoadAndShowConsentFormIfRequired(dismissed.Completion());
    EXPECT_EQ(Engine::FindFirstObjectByType<ConsentDialog>(), nullptr);
    again->ShowPrivacyOptionsForm(dismissed.Completion());
    dialog = Engine::FindFirstObjectByType<ConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    Press(*dialog->gameObject(), "Consent Button");
    again->WaitForAnswers();
    // One answer came from the first form, one from the call that opened no form, and one from the
    // privacy options: 1 + 1 + 1 = 3. A form that is not needed therefore still completes its
    // callback.
    EXPECT_EQ(dismissed.calls, 3);
    EXPECT_EQ(ConsentChoice::Load(folder.Path())->consent, ConsentChoice::granted);
}

TEST_F(DesktopAdsTest, AFailedConsentUpdateIsReported)
{
    auto sdk = Sdk({.consentRequired = true, .failConsentUpdate = true});
    Answer updated;
    sdk->Update(updated.Completion());
    sdk->WaitForAnswers();
    EXPECT_TRUE(updated.error);
    // A failed update leaves the requirement at the value it has before any update.
    EXPECT_EQ(sdk->PrivacyOptionsRequirement(), PrivacyOptionsRequirementStatus::Unknown);
}

TEST_F(DesktopAdsTest, TheTestAdRewardsAtTheEndOfItsCountdownAndCloses)
{
    auto sdk = Sdk({});
    // This moves the full-screen events to the main thread. The reward callback still arrives on
    // another thread, as the checks at the end show.
    sdk->SetRaiseAdEventsOnMainThread(true);
    auto ad = LoadAd(*sdk);
    ASSERT_TRUE(ad && ad->CanShowAd());
    Answer rewarded;
    std::optional<std::thread::id> closedOn;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { closedOn = std::this_thread::get_id(); });
    ad->Show([&](const Reward&) { rewarded.Record(std::nullopt); });
    // An ad can be shown once: it stops being showable as soon as Show is called, before the
    // countdown has moved.
    EXPECT_FALSE(ad->CanShowAd());
    auto* overlay = Engine::FindFirstObjectByType<TestAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    host.Step();
    const auto labels = overlay->gameObject()->GetComponentsInChildren<Engine::TextLabel>();
    const bool counting = std::any_of(labels.begin(), labels.end(),
                                      [](auto* label) { return label->text() == "Nhận thưởng sau 5 giây"; });
    EXPECT_TRUE(counting);

    // The first stretch stops just short of the end and the second, 0.1 s longer than what was
    // left out, passes it. Waiting before the zero check matters, because a reward already on its
    // way to the other thread would otherwise be missed.
    host.StepSeconds(TestAdOverlay::durationSeconds - 0.2f);
    sdk->WaitForAnswers();
    EXPECT_EQ(rewarded.calls, 0);
    EXPECT_FALSE(closedOn);
    host.StepSeconds(0.3f);
    sdk->WaitForAnswers();
    EXPECT_EQ(rewarded.calls, 1);
    EXPECT_NE(rewarded.thread, std::this_thread::get_id());
    ASSERT_TRUE(closedOn);
    EXPECT_EQ(*closedOn, std::this_thread::get_id()) << "full-screen events on the main thread, as asked";
    EXPECT_EQ(Engine::FindFirstObjectByType<TestAdOverlay>(), nullptr);
}

TEST_F(DesktopAdsTest, ClosingTheTestAdEarlyGivesNoReward)
{
    auto sdk = Sdk({});
    sdk->SetRaiseAdEventsOnMainThread(true);
    auto ad = LoadAd(*sdk);
    Answer rewarded;
    int closed = 0;
    ad->OnAdFullScreenContentClosed.Subscribe([&] { ++closed; });
    ad->Show([&](const Reward&) { rewarded.Record(std::nullopt); });
    Press(*Engine::FindFirstObjectByType<TestAdOverlay>()->gameObject(), "Close Button");
    // Runs past the whole countdown, so a late reward or a second close event from the closed
    // overlay would show up in the counts.
    host.StepSeconds(TestAdOverlay::durationSeconds + 1.0f);
    sdk->WaitForAnswers();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded.calls, 0);
}

TEST_F(DesktopAdsTest, LoadAndShowFailuresAreSwitchedOnBySettings)
{
    // The temporary SDK lives until the end of this statement, and LoadAd has waited for its
    // answer by then.
    EXPECT_EQ(LoadAd(*Sdk({.failLoads = true})), nullptr);

    auto sdk = Sdk({.failShows = true});
    sdk->SetRaiseAdEventsOnMainThread(true);
    auto ad = LoadAd(*sdk);
    ASSERT_NE(ad, nullptr);
    int failed = 0;
    ad->OnAdFullScreenContentFailed.Subscribe([&](const SdkError&) { ++failed; });
    ad->Show([](const Reward&) {});
    // The failure is raised on the main thread, so one step is enough and no answer from the other
    // thread is awaited.
    host.Step();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Engine::FindFirstObjectByType<TestAdOverlay>(), nullptr);
}

}  // namespace
}  // namespace AdsTests
