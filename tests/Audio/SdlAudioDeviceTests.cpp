/*
 * Plays sounds and music through the real SDL audio device while DiskCapture collects the output
 * as bytes. Each test that listens creates its capture before it opens the device, waits until
 * enough bytes have been written, and then asks whether a stretch of them is silent. Time is thus
 * measured in bytes of output and not by a clock. LogCapture sits beside it where the warnings of
 * a missing file or device are counted.
 */
#include "DiskCapture.h"

#include "Engine/Core/LogCapture.h"
#include "MinigameBase/Runtime/GameSounds.h"
#include "Render/AudioModule.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace AudioTests {
namespace {

using Vyn::MinigameBase::GameSounds;

// Audio mixed before a call may still be written after it: the mixer's buffers and the file's.
constexpr size_t latencyBytes = 32 * 1024;
// The unit for waits and windows below. It equals the length of the 0.1 second fades used in the
// pause test.
constexpr size_t tenthOfASecond = DiskCapture::bytesPerSecond / 10;

// Gives null when no device can be opened, so callers check the pointer before they use it.
std::shared_ptr<Render::AudioMixer> OpenGameAudio()
{
    return Render::AudioModule::Open(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets" / "Audio");
}

TEST(SdlAudioDevice, EverySoundAndTrackOfTheGameLoadsAndIsHeard)
{
    const DiskCapture capture;
    // It is created before the device opens, so it also catches warnings raised while the files
    // load.
    const Engine::LogCapture log;
    {
        const auto device = OpenGameAudio();
        ASSERT_TRUE(device);
        for (const auto sound : GameSounds::AllSounds())
            device->PlaySound(std::string(GameSounds::NameOf(sound)), GameSounds::LetterPitch(3));
        for (const auto music : GameSounds::AllMusic())
            device->PlayMusic(std::string(GameSounds::NameOf(music)), 0.0f);
        // Three tenths of a second of output give the mixer time to be heard. The device then
        // closes at the end of the block, before the samples are read.
        ASSERT_TRUE(capture.WaitForBytes(3 * tenthOfASecond));
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_FALSE(DiskCapture::Silent(capture.Samples()));
}

TEST(SdlAudioDevice, NothingPlayedIsSilence)
{
    const DiskCapture capture;
    {
        const auto device = OpenGameAudio();
        ASSERT_TRUE(device);
        ASSERT_TRUE(capture.WaitForBytes(2 * tenthOfASecond));
    }
    // This is the baseline for the other tests: an open device with nothing to play must count as
    // silent, or their silence checks would mean nothing.
    EXPECT_TRUE(DiskCapture::Silent(capture.Samples()));
}

TEST(SdlAudioDevice, PausedMusicFallsSilentAndResumes)
{
    const DiskCapture capture;
    const auto device = OpenGameAudio();
    ASSERT_TRUE(device);
    device->PlayMusic("music-level-select", 0.0f);
    ASSERT_TRUE(capture.WaitForBytes(tenthOfASecond));

    device->PauseMusic(0.1f);
    // Silence can be demanded only from here on: the bytes written so far, a tenth of a second for
    // the fade, and 32768 bytes that may have been mixed before the call. The two tenths after
    // that point are then checked.
    const size_t paused = capture.bytes() + tenthOfASecond + latencyBytes;
    ASSERT_TRUE(capture.WaitForBytes(paused + 2 * tenthOfASecond));
    EXPECT_TRUE(DiskCapture::Silent(capture.Samples(paused, paused + 2 * tenthOfASecond)));

    device->ResumeMusic(0.1f);
    // The same margin applies to the way back, so the window starts once the fade-in is over and
    // the music should be at full level.
    const size_t resumed = capture.bytes() + tenthOfASecond + latencyBytes;
    ASSERT_TRUE(capture.WaitForBytes(resumed + 2 * tenthOfASecond));
    EXPECT_FALSE(DiskCapture::Silent(capture.Samples(resumed, resumed + 2 * tenthOfASecond)));
}

TEST(SdlAudioDevice, AMissingFileIsSaidOnceAndPlaysNothing)
{
    const DiskCapture capture;
    const WebTestSupport::TempFolder empty;
    const Engine::LogCapture log;
    {
        const auto device = Render::AudioModule::Open(empty.path());
        ASSERT_TRUE(device);
        // Two rounds ask for the same two missing files. Pausing and resuming a track that never
        // loaded must be harmless too.
        for (int time = 0; time < 2; ++time) {
            device->PlaySound("button", 1.5f);
            device->PlayMusic("music-level", 0.5f);
            device->PauseMusic(0.5f);
            device->ResumeMusic(0.5f);
        }
        ASSERT_TRUE(capture.WaitForBytes(tenthOfASecond));
    }
    // There were four failed requests but two entries: each missing file is logged the first time
    // only.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(DiskCapture::Silent(capture.Samples()));
}

TEST(SdlAudioDevice, NoDeviceToOpenMeansSilenceAndOneLogLine)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const Engine::LogCapture log;
    // The result must be null, while the reason goes to the log as a warning and not as an error.
    EXPECT_FALSE(OpenGameAudio());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_NE(log.Entries()[0].message.find("audio"), std::string::npos);
}

}  // namespace
}  // namespace AudioTests
