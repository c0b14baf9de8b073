/*
 * Drives the settings panel through simulated clicks and drags and checks what reaches the audio
 * layer and the stored preferences. An installed recorder takes the place of audible output, so a
 * test can assert on what was asked to play and at what volume. Each test first opens the panel
 * from a button of the screen it is on, then reads the result in the panel's widgets, in the
 * recorder or in the current audio settings. The restart test also rebuilds the in-memory state
 * from the preferences, which makes its order of closing, resetting, installing and loading
 * matter.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "MinigameBase/Runtime/AudioSettings.h"
#include "MinigameBase/Runtime/GameSounds.h"
#include "MinigameBase/Runtime/UI/SettingsPanel.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/TutorialProgress.h"
#include "Scenes/Support/ShellFixture.h"

#include <memory>
#include <string>

namespace ShellTests {
namespace {

using namespace Engine;
using Korvel::WordConnect::TutorialProgress;
using Vyn::MinigameBase::AudioSettings;
using Vyn::MinigameBase::UI::SettingsPanel;

// The settings panel of the game, its sounds going to a recorder.
class SettingsTest : public ShellFixture {
protected:
    // The recorder member has its initializer run before this body, so it exists when it is
    // installed. The panel is looked up once, after the base fixture is constructed, and the
    // pointer is kept for the whole test.
    SettingsTest()
    {
        Audio::Install(recorder);
        panel = FindFirstObjectByType<SettingsPanel>();
    }

    // The two lookups follow different naming rules: a switch is a child called "Switch" under the
    // group's object, while a slider is found by its own name, so "Music" leads to "Music Volume".
    Toggle* SwitchOf(const std::string& group) const { return Find(group)->transform()->Find("Switch")->gameObject()->GetComponent<Toggle>(); }
    Slider* VolumeOf(const std::string& group) const { return Find(group + " Volume")->GetComponent<Slider>(); }
    // The half second lets the opening finish before anything in the panel is clicked. A failed
    // assertion leaves this helper but not the calling test, which goes on to its next line.
    void Open(const std::string& opener)
    {
        Click(opener);
        host.StepSeconds(0.5f);
        ASSERT_TRUE(panel->IsOpen());
    }
    // Drags the slider's handle to `fraction` of its way.
    void DragVolume(Slider* slider, float fraction)
    {
        // The handle's parent gives the track the fraction is measured on. With a track starting
        // at x = 100 and 400 wide, a fraction of 0.25 lets go at x = 200, and the height stays
        // that of the handle's centre.
        const Rect area = RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(slider->handleRect()->parent()));
        const Vector2 from = UITestDriver::Center(*slider->handleRect());
        driver.Drag(from, {area.x + area.width * fraction, from.y});
    }

    std::shared_ptr<AudioRecorder> recorder = std::make_shared<AudioRecorder>();
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsTest, TheLevelSelectOpensItWithTheVersionAndTheTutorialReplay)
{
    EXPECT_FALSE(panel->Content()->activeSelf());
    Open("Level Select Settings Button");
    EXPECT_EQ(Find("Settings Version")->GetComponent<TextLabel>()->text(), "Phiên bản " + Application::version());
    EXPECT_TRUE(SwitchOf("Sound Effects")->isOn());
    EXPECT_FLOAT_EQ(VolumeOf("Music")->value(), 1.0f);
    Click("Settings Close");
    host.StepSeconds(0.5f);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->Content()->activeSelf());

    // A step has to be marked as seen first, or the check below that it is unseen could pass
    // without the button having done anything.
    TutorialProgress::MarkSeen(TutorialProgress::HandStep);
    Open("Level Select Settings Button");
    ASSERT_TRUE(panel->TutorialButton()->gameObject()->activeSelf());
    Click(panel->TutorialButton()->gameObject());
    EXPECT_FALSE(TutorialProgress::Seen(TutorialProgress::HandStep)) << "the tutorial shows again";
    EXPECT_FALSE(panel->IsOpen());
}

// Off means nothing at all: no sound of a drag, no music; and the choice is the device's, read
// again at the next start.
TEST_F(SettingsTest, SwitchedOffNothingPlaysAndTheChoiceSurvivesARestart)
{
    Open("Level Select Settings Button");
    Click(SwitchOf("Sound Effects")->gameObject());
    DragVolume(VolumeOf("Music"), 0.5f);
    EXPECT_NEAR(Audio::volume(AudioGroup::Music), 0.5f, 0.02f) << "at once";
    // The same value is read from the audio layer and from the recorder, which shows that the
    // change was passed on to the installed output. The tolerance accepts 0.48 to 0.52, since a
    // drag does not land on an exact value.
    EXPECT_NEAR(recorder->volume(AudioGroup::Music), 0.5f, 0.02f);
    EXPECT_FALSE(VolumeOf("Sound Effects")->IsInteractable()) << "no volume for a sound that is off";
    driver.Click(Vector2{10, 10});  // on the dim beside the card
    host.StepSeconds(0.5f);
    EXPECT_FALSE(panel->IsOpen());

    player->OpenLevel(1);
    // Clearing after the level has opened limits the check to the sounds of solving it. The music
    // was turned down but not off, so it must still be the level's: the two switches work
    // independently.
    recorder->Clear();
    player->SolveLevel();
    host.StepSeconds(3.0f);
    EXPECT_TRUE(recorder->sounds().empty());
    EXPECT_EQ(recorder->music(), "music-level");

    // From the in-game menu, the music goes off too.
    Click("Pause Button");
    host.StepSeconds(0.7f);
    Open("Menu Settings Button");
    Click(SwitchOf("Music")->gameObject());
    EXPECT_EQ(recorder->music(), "");

    // Another start of the game on this device.
    Platform::PlayerPrefs::CloseShared();
    Application::Reset();
    // The reset must bring back the default values before loading. Otherwise the checks after Load
    // could pass on values left in memory and would prove nothing about the stored ones.
    EXPECT_TRUE(AudioSettings::Current() == AudioSettings::Values{});
    // A fresh recorder keeps the requests of this start apart from everything the first one
    // received.
    auto later = std::make_shared<AudioRecorder>();
    Audio::Install(later);
    AudioSettings::Load();
    EXPECT_FALSE(AudioSettings::Current().effectsOn);
    EXPECT_FALSE(AudioSettings::Current().musicOn);
    EXPECT_NEAR(AudioSettings::Current().musicVolume, 0.5f, 0.02f);
    // Both an effect and a piece of music are requested here, so the empty recorder shows that the
    // loaded switches held them back.
    Vyn::MinigameBase::GameSounds::Play(Vyn::MinigameBase::GameSound::WordFound);
    Audio::PlayMusic("music-level-select");
    EXPECT_TRUE(later->sounds().empty());
    EXPECT_EQ(later->music(), "");
}

TEST_F(SettingsTest, ASoundTurnedOnIsHeardAndItsVolumeIsPlayedWhenLetGo)
{
    Open("Level Select Settings Button");
    // The first click turns effects off and the second turns them on again. Clearing in between
    // leaves just the second click to be counted.
    Click(SwitchOf("Sound Effects")->gameObject());
    recorder->Clear();
    Click(SwitchOf("Sound Effects")->gameObject());
    EXPECT_TRUE(AudioSettings::Current().effectsOn);
    EXPECT_EQ(recorder->soundNames().size(), 1u) << "the switch's own click, heard";
    DragVolume(VolumeOf("Sound Effects"), 0.25f);
    EXPECT_NEAR(recorder->volume(AudioGroup::Effects), 0.25f, 0.02f);
    // The recorder was not cleared after the switch's click, so two means one sound for the whole
    // drag, not one for each movement of the handle.
    EXPECT_EQ(recorder->soundNames().size(), 2u) << "a sound at the new volume";
}

}  // namespace
}  // namespace ShellTests
