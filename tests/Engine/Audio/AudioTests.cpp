/*
 * Exercises the Audio front end against an AudioRecorder, which stands in for the device and notes
 * each command it gets. Audio keeps what the game wants (track, volumes, mute, pause) and the
 * recorder shows what reached the device, so many tests compare Audio::music() with
 * recorder_->music() to tell wish from fact. Time moves only through the TestHost, which makes
 * fades exact: a step of 0.4 seconds is 0.4 seconds of engine time. The last test brings in a
 * Behaviour to show focus changes reaching game code.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Redraw.h"
#include "Engine/Core/TestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AudioTests {
namespace {

using Engine::Audio;
using Engine::AudioGroup;
using Engine::AudioRecorder;
using Kind = AudioRecorder::MusicCommand::Kind;

class AudioTest : public testing::Test {
protected:
    // The members are built before this body runs, host_ first, so the engine's test state exists
    // when the recorder is installed.
    AudioTest() { Audio::Install(recorder_); }

    // Reduces the recorded commands to their kinds, so a whole sequence can be compared in one
    // line and stray or repeated commands show up.
    std::vector<Kind> Commands() const
    {
        std::vector<Kind> kinds;
        for (const auto& command : recorder_->musicCommands())
            kinds.push_back(command.kind);
        return kinds;
    }

    Engine::TestHost host_;
    std::shared_ptr<AudioRecorder> recorder_ = std::make_shared<AudioRecorder>();
};

TEST_F(AudioTest, SoundsAreRecordedInOrderWithTheirPitchAndTime)
{
    Audio::PlaySound("letter-select");
    host_.StepSeconds(0.5f);
    Audio::PlaySound("letter-select", 1.5f);
    Audio::PlaySound("word-found");

    const auto& sounds = recorder_->sounds();
    ASSERT_EQ(recorder_->soundNames(), (std::vector<std::string>{"letter-select", "letter-select", "word-found"}));
    EXPECT_FLOAT_EQ(sounds[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(sounds[1].pitch, 1.5f);
    EXPECT_DOUBLE_EQ(sounds[0].time, 0.0);
    // The time is a sum of steps, so it is compared with a small tolerance. The first sound came
    // before any step and is exactly 0.
    EXPECT_NEAR(sounds[1].time, 0.5, 1e-6);
}

// A new track never cuts the old one off: the old fades out, and the new comes in once it is silent.
TEST_F(AudioTest, MusicStartsOnceSwitchesTracksThroughAFadeAndStops)
{
    Audio::PlayMusic("calm", 1.0f);
    Audio::PlayMusic("calm", 1.0f);  // already wanted: goes on
    EXPECT_EQ(recorder_->music(), "calm");
    Audio::PlayMusic("other", 0.5f);
    // The second request for calm added no command, and the switch has only sent a Stop so far.
    // The Play for the new track is held back until the fade is over.
    EXPECT_EQ(Commands(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
    EXPECT_FLOAT_EQ(recorder_->musicCommands()[1].fadeSeconds, 0.5f);
    // Audio already names the wanted track while the device has none yet.
    EXPECT_EQ(Audio::music(), "other");
    host_.StepSeconds(0.4f);
    EXPECT_EQ(recorder_->music(), "") << "still fading out";
    // 0.4 of the 0.5 seconds have passed, so the next frame must be due within 0.1 second. Without
    // that request an idle game might not wake in time to start the track.
    EXPECT_LE(Engine::Redraw::NextDue(), host_.now() + 0.1 + 1e-6) << "a frame is asked for when it can start";
    // The total is now 0.6 seconds, past the end of the fade.
    host_.StepSeconds(0.2f);
    EXPECT_EQ(recorder_->music(), "other");
    EXPECT_EQ(recorder_->musicCommands()[2].name, "other");
    EXPECT_FLOAT_EQ(recorder_->musicCommands()[2].fadeSeconds, 0.5f);

    Audio::StopMusic(2.0f);
    EXPECT_EQ(Commands(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Stop}));
    EXPECT_FLOAT_EQ(recorder_->musicCommands()[3].fadeSeconds, 2.0f);
    EXPECT_EQ(recorder_->music(), "");
    EXPECT_EQ(Audio::music(), "");
    Audio::PlayMusic("calm", 1.0f);  // during that fade-out
    // The wait is taken from the fade of the stop, 2.0 seconds, and not from the new track's own
    // 1.0: nothing plays at 1.9, and calm does at 2.1.
    host_.StepSeconds(1.9f);
    EXPECT_EQ(recorder_->music(), "");
    host_.StepSeconds(0.2f);
    EXPECT_EQ(recorder_->music(), "calm");
}

TEST_F(AudioTest, PausedMusicKeepsItsPlaceAndANewTrackWaitsForTheResume)
{
    Audio::PlayMusic("calm");
    Audio::PauseMusic(0.5f);
    EXPECT_TRUE(recorder_->musicPaused());
    // A second pause sends nothing to the device, as the list of three commands below shows.
    Audio::PauseMusic(0.5f);
    Audio::ResumeMusic(0.5f);
    EXPECT_FALSE(recorder_->musicPaused());
    EXPECT_EQ(Commands(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));

    Audio::PauseMusic();
    Audio::PlayMusic("level");  // a scene change while the app is away: nothing starts yet
    // The paused track is dropped at once. It is not audible, so there is nothing to fade out.
    EXPECT_EQ(recorder_->music(), "");
    Audio::ResumeMusic(1.0f);
    // The waiting track starts with the resume itself, with no step of the clock in between.
    EXPECT_EQ(recorder_->music(), "level");
    EXPECT_FALSE(recorder_->musicPaused());
}

// A group that is off plays nothing at all, and comes back when it is on again.
TEST_F(AudioTest, SilentGroupsAndMutePlayNothing)
{
    // The lambdas capture nothing, so they convert to plain function pointers. The two flags tell
    // what may still be heard while the case is in force.
    const struct {
        const char* name;
        void (*off)();
        void (*on)();
        bool effectsHeard;
        bool musicHeard;
    } cases[] = {
        {"effects off", [] { Audio::SetVolume(AudioGroup::Effects, 0.0f); },
         [] { Audio::SetVolume(AudioGroup::Effects, 0.6f); }, false, true},
        {"music off", [] { Audio::SetVolume(AudioGroup::Music, 0.0f); },
         [] { Audio::SetVolume(AudioGroup::Music, 0.6f); }, true, false},
        {"muted", [] { Audio::SetMuted(true); }, [] { Audio::SetMuted(false); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Audio::PlayMusic("calm");
        c.off();
        // Clearing removes sounds recorded so far, so the next count covers this case only. The
        // current track is not forgotten: the effects-off case still expects calm afterwards.
        recorder_->Clear();
        Audio::PlaySound("button");
        EXPECT_EQ(recorder_->sounds().size(), c.effectsHeard ? 1u : 0u);
        EXPECT_EQ(recorder_->music(), c.musicHeard ? "calm" : "");

        c.on();
        Audio::PlaySound("button");
        EXPECT_EQ(recorder_->soundNames().back(), "button");
        // No new PlayMusic was made, so the track has to come back from the remembered wish.
        EXPECT_EQ(recorder_->music(), "calm");
        EXPECT_EQ(Audio::music(), "calm");
    }
    EXPECT_FLOAT_EQ(recorder_->volume(AudioGroup::Effects), 0.6f);
    EXPECT_FLOAT_EQ(recorder_->volume(AudioGroup::Music), 0.6f);
    Audio::SetMuted(true);
    // Mute reaches the device as volume 0, while Audio keeps 0.6 as the setting. Unmuting can
    // therefore restore it.
    EXPECT_FLOAT_EQ(recorder_->volume(AudioGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Effects), 0.6f);
}

TEST_F(AudioTest, VolumesAreClampedAndSilenceWithoutADeviceHoldsTheWish)
{
    // Values outside 0 to 1 are pulled to the nearer end: 3.0 becomes 1.0 and -1.0 becomes 0.0.
    Audio::SetVolume(AudioGroup::Music, 3.0f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Music), 1.0f);
    Audio::SetVolume(AudioGroup::Music, -1.0f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Music), 0.0f);
    Audio::SetVolume(AudioGroup::Music, 0.25f);

    // With no device a sound is simply lost, but the wanted track and the volumes are kept.
    Audio::Install(nullptr);
    Audio::PlaySound("button");
    Audio::PlayMusic("calm");
    EXPECT_TRUE(recorder_->sounds().empty());

    const auto later = std::make_shared<AudioRecorder>();
    Audio::Install(later);
    // A device installed later is brought up to date at once: it gets the track asked for in the
    // meantime and the 0.25 set before.
    EXPECT_EQ(later->music(), "calm");
    EXPECT_FLOAT_EQ(later->volume(AudioGroup::Music), 0.25f);
}

TEST_F(AudioTest, TheEngineResetSilencesTheDeviceAndForgetsTheSettings)
{
    Audio::PlayMusic("calm");
    Audio::SetMuted(true);
    Audio::SetVolume(AudioGroup::Effects, 0.5f);
    Audio::SetMuted(false);
    Engine::Application::Reset();

    EXPECT_EQ(recorder_->music(), "");
    // After the reset the old recorder no longer receives anything, so a test cannot leak sounds
    // into the device of another.
    Audio::PlaySound("button");
    EXPECT_TRUE(recorder_->sounds().empty());
    EXPECT_EQ(Audio::music(), "");
    EXPECT_FALSE(Audio::muted());
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Effects), 1.0f);
}

// What game code does with the focus notification: the music fades while the window is away.
class FocusMusic : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(FocusMusic)

protected:
    void OnApplicationFocus(bool focused) override
    {
        if (focused)
            Audio::ResumeMusic(0.5f);
        else
            Audio::PauseMusic(0.5f);
    }
};

TEST_F(AudioTest, FocusNotificationsReachEnabledBehaviours)
{
    auto* object = Engine::GameObject::Create("music");
    object->AddComponent<FocusMusic>();
    host_.Step();
    Audio::PlayMusic("calm");

    Engine::Application::NotifyFocus(false);
    EXPECT_TRUE(recorder_->musicPaused());
    Engine::Application::NotifyFocus(true);
    EXPECT_FALSE(recorder_->musicPaused());

    // A disabled behaviour gets no notification, so the music plays on although the focus is lost.
    object->GetComponent<FocusMusic>()->SetEnabled(false);
    Engine::Application::NotifyFocus(false);
    EXPECT_FALSE(recorder_->musicPaused());
}

}  // namespace
}  // namespace AudioTests
