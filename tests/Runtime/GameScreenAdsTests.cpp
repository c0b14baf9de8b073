/*
 * Plays the demo game screen with the ads services beside it and checks the rewarded-hint and
 * privacy controls as a player meets them. A test first picks its ads SDK and settings;
 * StartScreen then starts the services, loads the scene and fills the pointers that the other
 * helpers read. From there clicks and keys go through the UI driver, while host steps run the
 * frames in which answers arrive, the level pauses and resumes, and a hint is granted. Results are
 * read from the controls, the game state and the audio recorder.
 */
#include "Runtime/Support/AdsFixture.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameBase/Runtime/UI/GamePopupUI.h"
#include "Platform/Services/DesktopMobileAds.h"
#include "Platform/Services/MobileAds.h"
#include "Platform/Services/TestAdOverlay.h"
#include "Render/OffscreenBackend.h"
#include "Runtime/PrivacyOptionsButton.h"
#include "Runtime/RewardedHintButton.h"
#include "Scenes/DemoPortraitScene.h"

#include <filesystem>

namespace AdsTests {
namespace {

using namespace Korvel::WordConnect;
using Platform::Services::PrivacyOptionsRequirementStatus;

const std::filesystem::path sourceAssets = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";

// The real game screen with the services beside it, playing level 1 of the game's assets.
class GameScreenAdsTest : public AdsFixture {
protected:
    // Icons only where a renderer can read them.
    void StartScreen(bool withArt = false)
    {
        Engine::SceneManager::Register("Demo - Portrait (ads)", [withArt](Engine::Scene& scene) {
            Scenes::DemoPortraitScene::BuildWith(scene, {withArt ? sourceAssets / "Art" : "", 1, sourceAssets});
        });
        // The services come up before the scene and outlive its load, so the controls have an ads
        // service to read from their first frame.
        StartServices();
        Engine::SceneManager::LoadScene("Demo - Portrait (ads)");
        host.StepFrames(3);
        // Takes the scene's own manager instead of one made by StartLevel, so LetterHints reads
        // this level. StartLevel never runs here, so Continued is subscribed by hand and pauses
        // stays uncounted.
        game = Vyn::WordConnect::WordConnectManager::Instance();
        ASSERT_TRUE(game && game->IsGameActive());
        game->Continued.Subscribe([this] { ++resumes; });
        hint = Engine::FindFirstObjectByType<RewardedHintButton>();
        privacy = Engine::FindFirstObjectByType<PrivacyOptionsButton>();
        ASSERT_TRUE(hint && privacy);
    }
    std::string StatusShown() const
    {
        return hint->Content()->GetComponentsInChildren<Engine::TextLabel>().back()->text();
    }
    void Click(Engine::Button* button) { driver.Click(*static_cast<Engine::RectTransform*>(button->transform())); }
    std::string Picture(const std::string& name) const
    {
        return (std::filesystem::path(WORDCONNECT_BINARY_DIR) / name).string();
    }
    // The desktop stand-in in place of the scripted SDK, so that an ad shows as the test advertisement.
    void UseDesktopAds()
    {
        // Must run before StartScreen, which creates the ads service: the service has to meet this
        // SDK and not the scripted one set by the fixture. One object fills both arguments, as the
        // scripted one does.
        desktop = std::make_shared<Platform::Services::DesktopMobileAds>(Platform::Services::MobileAdsSettings{},
                                                                         folder.Path() / "data");
        Platform::Services::MobileAds::SetCurrent(desktop, desktop);
    }
    void StepUntilDesktopAdReady()
    {
        // Loading takes several answers in turn, so a frame follows each wait to let the service
        // act on what came and ask for more. The bound of 90 frames makes an ad that never gets
        // ready fail the assertion below.
        for (int frame = 0; frame < 90 && !ads->Ready(); ++frame) {
            desktop->WaitForAnswers();
            host.Step();
        }
        ASSERT_TRUE(ads->Ready());
        host.Step();
    }
    static Platform::Services::TestAdOverlay* TestAd()
    {
        return Engine::FindFirstObjectByType<Platform::Services::TestAdOverlay>();
    }

    Engine::UITestDriver driver{host};
    std::shared_ptr<Platform::Services::DesktopMobileAds> desktop;
    RewardedHintButton* hint = nullptr;
    PrivacyOptionsButton* privacy = nullptr;
};

TEST_F(GameScreenAdsTest, WithAdsDisabledNeitherControlShows)
{
    WriteSettings({.enableAds = false, .useTestAds = true, .androidRewardedId = ""});
    // A required privacy form would otherwise bring up its button, so the second expectation shows
    // that disabled ads hide it.
    sdk->privacyRequirement = PrivacyOptionsRequirementStatus::Required;
    StartScreen();
    host.StepFrames(10);
    EXPECT_FALSE(hint->Content()->activeSelf());
    EXPECT_FALSE(privacy->Content()->activeSelf());
}

TEST_F(GameScreenAdsTest, TheHintControlShowsTheStatusAndWorksOnlyWhenReady)
{
    sdk->holdAnswers = true;
    sdk->privacyRequirement = PrivacyOptionsRequirementStatus::Required;
    StartScreen();
    host.Step();
    EXPECT_TRUE(hint->Content()->activeSelf());
    EXPECT_FALSE(hint->ControlButton()->interactable());
    // Held answers come one after another: three rounds bring the service to loading its ad, and
    // the fourth, released after the click below, delivers it.
    for (int i = 0; i < 3; ++i) {
        sdk->ReleaseHeld();
        host.Step();
    }
    EXPECT_EQ(StatusShown(), KorvelAdsService::loadingText);
    Click(hint->ControlButton());
    EXPECT_EQ(sdk->LastAd()->shows, 0) << "nothing to show while loading";
    sdk->ReleaseHeld();
    host.Step();
    EXPECT_EQ(StatusShown(), KorvelAdsService::offerText);
    ASSERT_TRUE(hint->ControlButton()->interactable());
    Click(hint->ControlButton());
    EXPECT_EQ(sdk->LastAd()->shows, 1);
    EXPECT_TRUE(game->IsPaused());

    ASSERT_TRUE(privacy->Content()->activeSelf());
    sdk->LastAd()->Close();
    Click(privacy->ControlButton());
    EXPECT_EQ(sdk->privacyForms, 1);
}

// Pictures kept in the build folder: ads-hint-offer.png (the control with its offer) and
// ads-test-ad.png (the desktop test advertisement over the level). While the advertisement plays
// the game plays nothing: its music waits, paused, until the level goes on.
TEST_F(GameScreenAdsTest, TheDesktopTestAdPlaysOverTheLevelInSilenceAndGrantsOneHint)
{
    // Installed before the screen starts, so the level's music is on record when the test asks for
    // it.
    auto recorder = std::make_shared<Engine::AudioRecorder>();
    Engine::Audio::Install(recorder);
    UseDesktopAds();
    Render::OffscreenBackend backend(720, 1280);
    StartScreen(true);
    StepUntilDesktopAdReady();
    EXPECT_EQ(StatusShown(), KorvelAdsService::offerText);
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng(Picture("ads-hint-offer.png")));

    const int before = LetterHints();
    EXPECT_EQ(recorder->music(), "music-level");
    EXPECT_FALSE(recorder->musicPaused());
    Click(hint->ControlButton());
    // Drops whatever the click itself played, so the empty sound lists below speak for the time
    // after it.
    recorder->Clear();
    ASSERT_NE(TestAd(), nullptr);
    EXPECT_TRUE(game->IsPaused());
    host.StepSeconds(1.2f);
    EXPECT_TRUE(recorder->musicPaused());
    backend.RenderFrame();
    EXPECT_TRUE(backend.SavePng(Picture("ads-test-ad.png")));

    // With the 1.2 seconds already stepped this stops 0.3 seconds short of the end (1.2 + duration
    // - 1.5), where the ad must still be up. The 1.5 seconds stepped next go past the end by 1.2.
    host.StepSeconds(Platform::Services::TestAdOverlay::durationSeconds - 1.5f);
    ASSERT_NE(TestAd(), nullptr);
    EXPECT_TRUE(recorder->sounds().empty());
    EXPECT_TRUE(recorder->musicPaused());
    host.StepSeconds(1.5f);
    desktop->WaitForAnswers();
    host.StepFrames(2);
    EXPECT_TRUE(recorder->sounds().empty()) << "a hint given is no hint used";
    EXPECT_FALSE(recorder->musicPaused());
    EXPECT_EQ(LetterHints(), before + 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(game->IsPaused());
    EXPECT_EQ(TestAd(), nullptr);
}

// Escape and Android's Back key close the test advertisement as its close button does: before the
// end of its countdown no hint is given, the level goes on, and nothing beneath hears the key.
TEST_F(GameScreenAdsTest, BackClosesTheTestAdEarlyWithoutAHint)
{
    UseDesktopAds();
    StartScreen();
    const auto* menu = Engine::FindFirstObjectByType<Vyn::MinigameBase::UI::GamePopupUI>();
    ASSERT_NE(menu, nullptr);
    const int before = LetterHints();
    // The ad shown for the first key is used up, so the second pass waits for a new one. The two
    // resumes expected after the loop are one for each key.
    for (const Engine::KeyCode back : {Engine::KeyCode::Escape, Engine::KeyCode::Back}) {
        const std::string key(Engine::Keyboard::ControlName(back));
        StepUntilDesktopAdReady();
        Click(hint->ControlButton());
        ASSERT_NE(TestAd(), nullptr) << key;
        host.StepSeconds(1.0f);
        driver.PressKey(back);
        EXPECT_EQ(TestAd(), nullptr) << key;
        // Steps a whole countdown after the close, so a hint granted late by a countdown still
        // running would be noticed.
        host.StepSeconds(Platform::Services::TestAdOverlay::durationSeconds);
        desktop->WaitForAnswers();
        host.StepFrames(2);
        EXPECT_EQ(LetterHints(), before) << key;
        EXPECT_FALSE(game->IsPaused()) << key << ": the level goes on";
        EXPECT_FALSE(menu->Group()->interactable()) << key << ": the pause menu stays shut";
    }
    EXPECT_EQ(resumes, 2);
}

}  // namespace
}  // namespace AdsTests
