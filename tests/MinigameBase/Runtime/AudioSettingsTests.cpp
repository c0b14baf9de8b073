/*
 * Tests that sound settings act on the audio device at once and survive a restart only if saved. A
 * recorder stands in for the device and a temporary folder holds the preferences. A restart is
 * imitated by closing the shared store and loading again, so only what reached the folder counts.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "MinigameBase/Runtime/AudioSettings.h"
#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace AudioTests {
namespace {

using Engine::Audio;
using Engine::AudioGroup;
using Vyn::MinigameBase::AudioSettings;

// A device with a preference store of its own.
class AudioSettingsTest : public testing::Test {
protected:
    AudioSettingsTest()
    {
        // Set before anything opens the shared store, so it is created in this test's folder.
        Platform::FileSystem::SetPersistentDataPath(folder_.Path());
        Audio::Install(recorder_);
    }
    ~AudioSettingsTest() override
    {
        Platform::PlayerPrefs::CloseShared();
        Platform::FileSystem::SetPersistentDataPath({});
    }

    // As the next start of the game reads them.
    static void Restart()
    {
        // Without closing, Load would see the values still in memory, including unsaved ones.
        Platform::PlayerPrefs::CloseShared();
        AudioSettings::Load();
    }

    Engine::TestHost host_;
    TestSupport::TempFolder folder_;
    std::shared_ptr<Engine::AudioRecorder> recorder_ = std::make_shared<Engine::AudioRecorder>();
};

TEST_F(AudioSettingsTest, ChangesApplyAtOnceAndOnlyWhatWasSavedIsReadAgain)
{
    AudioSettings::Load();
    EXPECT_TRUE(AudioSettings::Current() == AudioSettings::Values{}) << "nothing stored: the defaults";
    AudioSettings::SetEffectsVolume(0.4f);
    AudioSettings::SetMusicOn(false);
    EXPECT_FLOAT_EQ(recorder_->volume(AudioGroup::Effects), 0.4f);
    // Switching music off is applied as volume 0; the stored volume is a separate value.
    EXPECT_FLOAT_EQ(recorder_->volume(AudioGroup::Music), 0.0f);
    // Changed while music is off, so 0.7 is remembered and read back after the restart, yet the
    // device stays at 0.
    AudioSettings::SetMusicVolume(0.7f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Music), 0.0f) << "music stays off";
    ASSERT_TRUE(AudioSettings::Save());
    AudioSettings::SetEffectsOn(false);  // not saved

    Restart();
    const AudioSettings::Values read = AudioSettings::Current();
    EXPECT_TRUE(read.effectsOn);
    EXPECT_FLOAT_EQ(read.effectsVolume, 0.4f);
    EXPECT_FALSE(read.musicOn);
    EXPECT_FLOAT_EQ(read.musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Effects), 0.4f);
    EXPECT_FLOAT_EQ(Audio::volume(AudioGroup::Music), 0.0f);
}

TEST_F(AudioSettingsTest, ARecordThatDoesNotReadGivesTheDefaultsAndOutOfRangeVolumesAreKeptInRange)
{
    // A value of the wrong type discards the record with a warning. Numbers out of range are
    // clamped silently, 7 to 1 and -2 to 0, and the rest of the record is kept; the missing
    // effectsOn takes its default.
    const struct {
        const char* stored;
        AudioSettings::Values expected;
        bool warned;
    } cases[] = {
        {"not json", {}, true},
        {R"({"effectsOn":"yes"})", {}, true},
        {R"({"effectsVolume":7,"musicVolume":-2,"musicOn":false})", {true, 1.0f, false, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Platform::PlayerPrefs::Shared().SetString(AudioSettings::PrefsKey, c.stored);
        ASSERT_TRUE(Platform::PlayerPrefs::Shared().Save());
        // Made anew for each case and before the load, so it holds only the warning of this case.
        const Engine::LogCapture log;
        Restart();
        EXPECT_TRUE(AudioSettings::Current() == c.expected);
        EXPECT_EQ(log.Contains("settings: the sound settings cannot be read"), c.warned);
    }
}

}  // namespace
}  // namespace AudioTests
