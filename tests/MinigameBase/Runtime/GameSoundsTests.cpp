/*
 * Ties the table of sound and music names to the files on disk, pins the pitch curve for the
 * letters of a drag, and plays through the engine with a recorder installed to note what was asked
 * for. Names and files are compared as sets, so a file without a name breaks the test just as a
 * name without a file does.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioRecorder.h"
#include "Engine/Core/TestHost.h"
#include "MinigameBase/Runtime/GameSounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace AudioTests {
namespace {

using Vyn::MinigameBase::GameMusic;
using Vyn::MinigameBase::GameSound;
using Vyn::MinigameBase::GameSounds;

TEST(GameSounds, EveryNameIsAFileOfTheAudioFolderAndEveryFileIsNamed)
{
    std::set<std::string> named;
    for (const auto sound : GameSounds::AllSounds())
        named.insert(std::string(GameSounds::NameOf(sound)) + ".ogg");
    for (const auto music : GameSounds::AllMusic())
        named.insert(std::string(GameSounds::NameOf(music)) + ".ogg");
    // A set drops repeats, so a size below that of the two lists together means that two entries,
    // even a sound and a music, share a name.
    EXPECT_EQ(named.size(), GameSounds::AllSounds().size() + GameSounds::AllMusic().size()) << "a name twice";

    std::set<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets" / "Audio"))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(named, files);
}

TEST(GameSounds, LettersOfADragRiseInPitchUpToTwoOctaves)
{
    EXPECT_FLOAT_EQ(GameSounds::LetterPitch(0), 1.0f);
    for (int index = 1; index < 11; ++index)
        EXPECT_GT(GameSounds::LetterPitch(index), GameSounds::LetterPitch(index - 1)) << index;
    // Two octaves double the frequency twice, hence 4.0; index 10 reaches it, a higher index stays
    // there, and a negative one gives 1.0.
    EXPECT_FLOAT_EQ(GameSounds::LetterPitch(10), 4.0f);
    EXPECT_FLOAT_EQ(GameSounds::LetterPitch(30), 4.0f);
    EXPECT_FLOAT_EQ(GameSounds::LetterPitch(-1), 1.0f);
}

TEST(GameSounds, PlayByNameThroughTheEngine)
{
    const Engine::TestHost host;
    const auto recorder = std::make_shared<Engine::AudioRecorder>();
    Engine::Audio::Install(recorder);
    GameSounds::Play(GameSound::LetterSelected, GameSounds::LetterPitch(1));
    GameSounds::PlayMusic(GameMusic::Level);

    // Stops the test on a wrong count, since the next lines index the first sound.
    ASSERT_EQ(recorder->sounds().size(), 1u);
    EXPECT_EQ(recorder->sounds()[0].name, "letter-select");
    EXPECT_FLOAT_EQ(recorder->sounds()[0].pitch, GameSounds::LetterPitch(1));
    EXPECT_EQ(recorder->music(), "music-level");
    EXPECT_FLOAT_EQ(recorder->musicCommands().back().fadeSeconds, GameSounds::musicFadeSeconds);
}

}  // namespace
}  // namespace AudioTests
