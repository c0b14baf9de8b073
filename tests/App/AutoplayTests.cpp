/*
 * Runs the built game with --autoplay and checks its exit code, its report lines and the progress
 * left in the data folder. RunGame keeps standard output apart from standard error, so that the
 * reports can be counted, and LevelOf checks a line's full shape before it yields the level
 * number. StoredProgress opens the same folder from the test process, either to read what a run
 * saved or to prepare a folder before a run. The later tests cover who may hold the folder,
 * through DataFolderLock in this process and in a forked child, and what happens when progress
 * cannot be written.
 */
#include "App/AutoPlayer.h"
#include "Platform/DataFolderLock.h"
#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/ProgressStore.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ShellTests {
namespace {

// The default status of -1 marks a run that never started or did not exit normally. An exit code
// cannot have that value.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;
};

// The built game with `arguments`; its standard output line by line, and its standard error.
Outcome RunGame(const std::string& arguments)
{
    const TestSupport::TempFolder scratch;
    const std::string errorFile = (scratch / "stderr").string();
    // popen reads one stream only, so standard error goes to a file. The report lines then hold
    // nothing but standard output.
    const std::string command = std::string("'") + WORDCONNECT_EXECUTABLE + "' " + arguments + " 2>'" + errorFile + "'";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::string output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    // pclose waits for the child to end, so the error file is complete by the time it is read
    // below.
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        outcome.lines.push_back(line);
    std::ostringstream errors;
    // This copies the whole file at once. An empty file inserts nothing and leaves the text empty.
    errors << std::ifstream(errorFile).rdbuf();
    outcome.errors = errors.str();
    return outcome;
}

// Returns 0 for a line that is not exactly a report. Levels count from 1, so comparing the result
// with an expected level fails for a malformed line as well as for a wrong number.
int LevelOf(const std::string& line)
{
    // The pattern is static so that it is compiled once. It fixes the order of the fields, allows
    // exponents in the three measured numbers and limits stars to a single digit from 0 to 3. The
    // first group is the level number.
    static const std::regex shape(
        R"(^\{"level": (\d+), "timeTaken": [0-9.e+-]+, "finalScore": [0-9.e+-]+, "displayScore": [0-9.e+-]+, "stars": [0-3], "bonusWords": \d+, "coins": \d+\}$)");
    std::smatch match;
    return std::regex_match(line, match, shape) ? std::stoi(match[1]) : 0;
}

using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressStore;

// The progress stored in `folder`, read as the game reads it at start-up; `change` runs on it first.
ProgressData StoredProgress(const std::string& folder, const std::function<void()>& change = {})
{
    // The store and the data path are shared by the whole test process. Resetting first drops what
    // an earlier test loaded, and the path has to be set before Initialize so that the store opens
    // this folder.
    ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath(folder);
    ProgressStore::Initialize();
    if (change)
        change();
    // The snapshot is taken as a value before the second Reset, so the caller's data does not
    // depend on the store, which by then no longer points at this folder.
    ProgressData progress = ProgressStore::Snapshot();
    ProgressStore::Reset();
    Platform::FileSystem::SetPersistentDataPath({});
    return progress;
}

TEST(AutoplayTest, ThreeLevelsOnAnEmptyDataFolderThenTheNextRunContinuesFromLevelFour)
{
    TestSupport::TempFolder data;
    const Outcome first = RunGame("--autoplay 3 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(first.status, 0);
    ASSERT_EQ(first.lines.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LevelOf(first.lines[static_cast<size_t>(i)]), i + 1) << first.lines[static_cast<size_t>(i)];
    const ProgressData stored = StoredProgress(data.Path());
    // The array counts from 0 and levels from 1: index 2 is level 3, completed, and index 3 is
    // level 4, which must still be open.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stored.levels[static_cast<size_t>(i)].completed, i < 3) << "level " << i + 1;

    // This is a new process, so the data folder is all it can learn the first run's progress from.
    const Outcome second = RunGame("--autoplay 1 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(second.status, 0);
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_EQ(LevelOf(second.lines[0]), 4) << second.lines[0];
}

// The same run through the keyboard: keys on the level select and the results panel, letters
// typed for the wheel; the same lines.
TEST(AutoplayTest, TheKeyboardPlaysTheSameLevelsWithTheSameReports)
{
    TestSupport::TempFolder data;
    const Outcome run = RunGame("--autoplay 2 --autoplay-input keyboard --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(LevelOf(run.lines[static_cast<size_t>(i)]), i + 1) << run.lines[static_cast<size_t>(i)];
    EXPECT_TRUE(StoredProgress(data.Path()).levels[1].completed);
}

TEST(AutoplayTest, WithEveryLevelCompletedItSaysSoAndSucceeds)
{
    TestSupport::TempFolder data;
    // Completing the levels directly in the store spares the test from playing sixty of them. The
    // store is reset again before the game starts.
    StoredProgress(data.Path(), [] {
        for (int level = 1; level <= 60; ++level)
            ProgressStore::CompleteLevel(level, 1.0f);
    });
    const Outcome outcome = RunGame("--autoplay 2 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(outcome.status, 0);
    // Two levels were asked for, yet the message is the only line: no report is printed for a
    // level that was not played.
    EXPECT_EQ(outcome.lines, std::vector<std::string>{App::AutoPlayer::NothingLeftMessage});
}

// The frame is taken while the player is at it (the run goes on) or after the last level.
TEST(AutoplayTest, AScreenshotIsTakenDuringTheRunOrAfterItsLastLevel)
{
    TestSupport::TempFolder data;
    // Each time gets its own data folder, named 3 or 600 inside the temporary one. Both runs
    // therefore start from no progress and have the same two levels to play.
    for (const char* at : {"3", "600"}) {
        const std::string png = (data / "at-").string() + at + ".png";
        const Outcome outcome = RunGame("--autoplay 2 --data-dir '" + data.Path().string() + "/" + at + "' --screenshot '" + png +
                                        "' --at " + at);
        EXPECT_EQ(outcome.status, 0) << at;
        EXPECT_EQ(outcome.lines.size(), 2u) << at;
        std::FILE* file = std::fopen(png.c_str(), "rb");
        ASSERT_NE(file, nullptr) << png;
        // A PNG file begins with these bytes, so four are enough to show that a picture was
        // written and not merely a file created.
        std::array<unsigned char, 4> signature{};
        EXPECT_EQ(std::fread(signature.data(), 1, signature.size(), file), signature.size());
        std::fclose(file);
        EXPECT_EQ(signature, (std::array<unsigned char, 4>{0x89, 'P', 'N', 'G'})) << png;
    }
}

// One game per data folder: a second one says so and leaves the folder alone.
TEST(AutoplayTest, ASecondGameOnTheSameDataFolderIsRefused)
{
    TestSupport::TempFolder data;
    // The test process holds the lock itself, which is why the message below must name this
    // process's own id. The lock has to live until the game has run.
    const Platform::DataFolderLock held(data.Path());
    ASSERT_EQ(held.state(), Platform::DataFolderLock::State::Held);
    const Outcome outcome = RunGame("--autoplay 1 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_NE(outcome.errors.find("the game is already running with the data folder " + data.Path().string() + " (process " +
                                  std::to_string(::getpid()) + ")"),
              std::string::npos)
        << outcome.errors;
    // The refusal must come before the preferences database is opened, since opening it would
    // leave a file in a folder that belongs to another game.
    EXPECT_FALSE(std::filesystem::exists(data / Platform::PlayerPrefs::databaseFileName));
}

// The lock goes with the process, however it ends.
TEST(AutoplayTest, TheDataFolderIsFreeOnceTheGameHoldingItIsGone)
{
    TestSupport::TempFolder data;
    // The pipe lets the child say that it has tried the lock, so the parent needs no guess at how
    // long that takes.
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t holder = ::fork();
    // The child takes the lock, reports 'h' or '-', and sleeps with the lock held until it is
    // killed. It leaves through _exit so that it never returns into the test runner or flushes
    // output buffers copied from the parent.
    if (holder == 0) {
        const Platform::DataFolderLock lock(data.Path());
        const char state = lock.state() == Platform::DataFolderLock::State::Held ? 'h' : '-';
        if (::write(held[1], &state, 1) == 1)
            ::pause();
        ::_exit(0);
    }
    char state = 0;
    // This read blocks until the child has written its byte. Going on earlier could find the
    // folder still free.
    ASSERT_EQ(::read(held[0], &state, 1), 1);
    ::close(held[0]);
    ::close(held[1]);
    ASSERT_EQ(state, 'h');
    EXPECT_EQ(Platform::DataFolderLock(data.Path()).state(), Platform::DataFolderLock::State::HeldElsewhere);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructors, so the lock can only have been freed by the system when the
    // process ended. Waiting for the child first makes sure that it has ended.
    EXPECT_EQ(Platform::DataFolderLock(data.Path()).state(), Platform::DataFolderLock::State::Held);
}

// A level whose progress was not stored is never reported as completed.
TEST(AutoplayTest, ALevelThatCouldNotBeSavedEndsTheRunWithItsReason)
{
    TestSupport::TempFolder scratch;
    const std::string notAFolder = (scratch / "data").string();
    // An ordinary file sits at the path, so no folder can be opened or made there.
    std::ofstream(notAFolder) << "a file where the data folder should be";
    const Outcome outcome = RunGame("--autoplay 2 --data-dir '" + notAFolder + "'");
    EXPECT_EQ(outcome.status, 1);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(outcome.lines.empty()) << outcome.lines.front();
    EXPECT_NE(outcome.errors.find("progress could not be saved: a path that must be a folder is not one"), std::string::npos)
        << outcome.errors;
}

TEST(AutoplayTest, AReportIsOneJsonLine)
{
    // The result takes time, final score and display score in that order. All three values are
    // exact in binary, so the text is predictable, and the whole number 42.0 is written without
    // decimals.
    App::AutoPlayer::LevelReport report{7, Vyn::WordConnect::WordConnectResult(42.0f, 0.75f, 987.5f), 2, 5, 61};
    EXPECT_EQ(report.ToJson(),
              R"({"level": 7, "timeTaken": 42, "finalScore": 0.75, "displayScore": 987.5, "stars": 2, "bonusWords": 5, "coins": 61})");
}

}  // namespace
}  // namespace ShellTests
