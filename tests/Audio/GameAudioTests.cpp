/*
 * Starts the built game as a child process and checks from outside whether it opened an audio
 * device. The settings for SDL are environment variables of the test process, which the child
 * inherits, so they must be in place before RunGame is called. DiskCapture supplies them for the
 * first test and setenv for the second. RunGame returns only the exit code and standard error, as
 * the level reports do not matter here.
 */
#include "DiskCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace AudioTests {
namespace {

struct GameRun {
    int status = -1;
    std::string errors;
};

// The built game in this process's environment (where DiskCapture points SDL); its standard error.
GameRun RunGame(const std::string& arguments)
{
    // The order of the redirections matters. Standard error is first pointed at the pipe, then
    // standard output alone is thrown away; the other way round, both would be lost.
    const std::string command = "'" WORDCONNECT_EXECUTABLE "' " + arguments + " 2>&1 >/dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        run.errors += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameAudio, AutoplayOpensTheAudioDeviceAndMuteLeavesItShut)
{
    const WebTestSupport::TempFolder data;
    const std::string arguments = "--autoplay 1 --data-dir '" + data.path() + "'";
    {
        // The inner block ends this capture before the next one begins, so the muted run is judged
        // by its own file.
        const DiskCapture played;
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(played.exists()) << run.errors;
    }
    const DiskCapture muted;
    const GameRun quiet = RunGame("--mute " + arguments);
    EXPECT_EQ(quiet.status, 0) << quiet.errors;
    // Mute may be met in two ways: no file because the device stayed shut, or a file holding
    // nothing but silence.
    EXPECT_TRUE(!muted.exists() || DiskCapture::Silent(muted.Samples()));
}

TEST(GameAudio, NoAudioDevicePlaysOnSilentWithOneLogLine)
{
    const WebTestSupport::TempFolder data;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const GameRun run = RunGame("--autoplay 1 --data-dir '" + data.path() + "'");
    // The variable is removed before any check, so a failure cannot leave the bad driver name
    // behind for later tests.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("audio"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace AudioTests
