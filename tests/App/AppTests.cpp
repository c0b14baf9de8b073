/*
 * Checks the game's command line from two sides: AppOptions::Parse is called with argument lists,
 * and the built executable is started through a shell. RunGame returns a child's exit code and
 * merged output, so those tests judge a run by its code, its text and the files it leaves. For
 * sound, DiskAudio makes SDL write its samples to a file and PeakOf measures that file afterwards.
 * Runs that play or draw get a temporary data folder. One test runs GameApp inside the test
 * process instead, because it reads the engine's screen state once the run is over.
 */
#include "App/AppOptions.h"
#include "App/GameApp.h"
#include "Engine/Core/Screen.h"
#include "Render/ImageDecoder.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace RenderTests {
namespace {

using App::AppOptions;

// The status stays -1 when no shell could be started or the process did not exit by itself. Real
// exit codes are 0 to 255, so the two cannot be mixed up.
struct CommandResult {
    int status = -1;
    std::string output;
};

CommandResult RunGame(const std::string& arguments, const std::string& environment = {})
{
    // The environment text comes first, so it may be NAME=value assignments or an `env -u NAME`
    // prefix, and it touches this one child only. The quotes keep a path with spaces in one piece,
    // and 2>&1 puts error lines into the pipe along with standard output.
    const std::string command = environment + " '" WORDCONNECT_EXECUTABLE "' " + arguments + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    // A line longer than 511 characters arrives in pieces, which the append joins again. Reading
    // up to the end before pclose also keeps the child from writing into a closed pipe.
    while (fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code, so the code has to be unpacked before a test
    // can compare it with 0, 1 or 2.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(AppOptions, ReadsEveryOption)
{
    // The option wants a file that exists, as the /no/such/file.pem row of the next test shows.
    // Parse does not need it to hold a certificate, so the project's own build file will do.
    const std::string caFile = WORDCONNECT_SOURCE_DIR "/CMakeLists.txt";
    const AppOptions options = AppOptions::Parse({"--data-dir", "/tmp/wc", "--assets", "/tmp/a", "--window", "300x500",
                                                  "--safe-area", "48,34", "--screenshot", "out.png", "--at", "1.5", "--autoplay", "3",
                                                  "--autoplay-input", "keyboard", "--api", "https://127.0.0.1:8443/api", "--ca-file",
                                                  caFile, "--mute", "--report-first-frame"});
    EXPECT_EQ(options.dataDir, "/tmp/wc");
    EXPECT_EQ(options.assetsDir, "/tmp/a");
    EXPECT_EQ(options.windowWidth, 300);
    EXPECT_EQ(options.windowHeight, 500);
    // The pair is read top first, then bottom.
    EXPECT_EQ(options.safeAreaTop, 48);
    EXPECT_EQ(options.safeAreaBottom, 34);
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_DOUBLE_EQ(options.screenshotAtSeconds, 1.5);
    EXPECT_EQ(options.autoplayLevels, 3);
    EXPECT_EQ(options.autoplayInput, AppOptions::AutoplayInput::Keyboard);
    EXPECT_EQ(options.apiUrl, "https://127.0.0.1:8443/api");
    EXPECT_EQ(options.caFile, caFile);
    EXPECT_TRUE(options.reportFirstFrame);
    EXPECT_TRUE(options.mute);

    const AppOptions defaults = AppOptions::Parse({});
    EXPECT_EQ(defaults.windowWidth, 450);
    EXPECT_EQ(defaults.windowHeight, 800);
    // Negative insets are refused at parsing, so a sum of 0 means that both are 0.
    EXPECT_EQ(defaults.safeAreaTop + defaults.safeAreaBottom, 0);
    EXPECT_TRUE(defaults.screenshotPath.empty());
    EXPECT_FALSE(defaults.reportFirstFrame);
    EXPECT_FALSE(defaults.mute);
    EXPECT_EQ(defaults.autoplayInput, AppOptions::AutoplayInput::Pointer);
}

TEST(AppOptions, RejectsWhatItCannotUse)
{
    // Each row breaks one rule. Some options need a partner: --screenshot and --at need each
    // other, and --autoplay-input needs --autoplay. Numbers must fill the whole argument, so 3x
    // fails. Insets of 500 and 300 use up all 800 units of the window's height and leave nothing
    // to lay out in. A switch such as --mute takes no value, so the word after it is an error.
    const std::vector<std::vector<std::string>> bad{
        {"--fullscreen"},
        {"--window"},
        {"--window", "450"},
        {"--window", "0x800"},
        {"--window", "450x800x2"},
        {"--window", "-450x800"},
        {"--safe-area", "48"},
        {"--safe-area", "48,-2"},
        {"--safe-area", "top,bottom"},
        {"--window", "450x800", "--safe-area", "500,300"},
        {"--screenshot", "out.png"},
        {"--at", "2"},
        {"--screenshot", "out.jpg", "--at", "2"},
        {"--screenshot", "out.png", "--at", "-1"},
        {"--screenshot", "out.png", "--at", "soon"},
        {"--autoplay", "0"},
        {"--autoplay", "3x"},
        {"--autoplay", "3", "--autoplay-input", "voice"},
        {"--autoplay-input", "keyboard"},
        {"--api", "http://example.com"},
        {"--ca-file", "/no/such/file.pem"},
        {"--mute", "yes"},
    };
    for (const auto& arguments : bad) {
        // One assertion serves all rows, so the failure message has to carry the row's own
        // arguments to tell which one was accepted.
        std::string shown;
        for (const auto& argument : arguments)
            shown += argument + " ";
        EXPECT_THROW(AppOptions::Parse(arguments), AppOptions::Error) << shown;
    }
}

TEST(GameExecutable, ScreenshotRunWritesAFrameOfTheWindowSize)
{
    const TestSupport::TempFolder folder;  // never the player's own data folder
    const std::filesystem::path file = folder / "screen.png";
    // DISPLAY is removed for the child, so the frame at 0.25 seconds has to be drawn without an X
    // display.
    const CommandResult run = RunGame("--window 300x500 --data-dir '" + folder.Path().string() + "/data' --screenshot '" +
                                          file.string() + "' --at 0.25",
                                      "env -u DISPLAY");
    ASSERT_EQ(run.status, 0) << run.output;

    Engine::Texture2D::DecodedImage image;
    ASSERT_TRUE(Render::ImageDecoder::Decode(file.string(), image));
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 500);
}

// The insets reach the engine's screen, whose safe area every scene lays out in.
TEST(GameApp, AScreenshotRunTakesTheSafeAreaOfItsOptions)
{
    TestSupport::TempFolder folder;
    const std::string picture = (folder / "shot.png").string();
    const AppOptions options = AppOptions::Parse({"--window", "300x500", "--safe-area", "40,20", "--data-dir", (folder / "data").string(),
                                                  "--screenshot", picture, "--at", "0.1"});
    // Run is called in this process because the safe area is static state of Engine::Screen, which
    // a child process could not hand back.
    ASSERT_EQ(App::GameApp(options).Run(), 0);
    const Engine::Rect safe = Engine::Screen::safeArea();
    // The rectangle starts at y = 20, the bottom inset, so y counts upwards from the bottom edge.
    // Its height is 500 - 40 - 20 = 440.
    EXPECT_EQ(safe, Engine::Rect(0, 20, 300, 440));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(GameExecutable, ReportsBadOptionsAndAMissingDisplayInOneLine)
{
    const CommandResult bad = RunGame("--window big");
    EXPECT_EQ(bad.status, 2);
    // rfind with position 0 can match only at the start, so the message must begin with the
    // program's name and the option at fault.
    EXPECT_EQ(bad.output.rfind("wordconnect: --window", 0), 0u) << bad.output;

    // Both variables go, since either one could lead to a display. The exit code is 1 here, apart
    // from the 2 for bad options, so a caller can tell the causes apart.
    const CommandResult headless = RunGame("", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(headless.status, 1);
    EXPECT_EQ(std::count(headless.output.begin(), headless.output.end(), '\n'), 1) << headless.output;
    EXPECT_NE(headless.output.find("no display"), std::string::npos) << headless.output;
}

// The loudest sample in the disk audio driver's file of raw 16-bit samples (0: silence, or no file).
int PeakOf(const std::string& capture)
{
    std::ifstream in(capture, std::ios::binary);
    int peak = 0;
    // The loop ends at the first read that does not fill a whole sample, so a file that never
    // opened gives 0. The absolute value is taken as an int: a sample of -32768 gives 32768, which
    // int16_t cannot hold.
    for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

std::string DiskAudio(const std::string& capture)
{
    // These assignments are meant for RunGame's environment argument. The file name is quoted for
    // the shell.
    return "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + capture + "'";
}

// The scripted player's level is heard (its music and the sounds of its drags); muted, nothing is.
TEST(GameExecutable, AutoplayIsHeardThroughTheAudioDeviceAndMuteIsSilent)
{
    const TestSupport::TempFolder folder;
    // Both runs use this folder, so the muted run goes on from the progress that the first one
    // stored.
    const std::string data = " --data-dir '" + (folder / "data").string() + "'";
    const CommandResult played = RunGame("--autoplay 1" + data, DiskAudio(folder / "played.raw"));
    EXPECT_EQ(played.status, 0) << played.output;
    // 1000 is about 3 percent of the 16-bit range: well above a stray sample, and low enough not
    // to depend on the exact mix.
    EXPECT_GT(PeakOf(folder / "played.raw"), 1000) << played.output;

    const CommandResult muted = RunGame("--mute --autoplay 1" + data, DiskAudio(folder / "muted.raw"));
    EXPECT_EQ(muted.status, 0) << muted.output;
    // A missing file counts as 0 too, so this holds whether the muted game opens the device or
    // leaves it alone.
    EXPECT_EQ(PeakOf(folder / "muted.raw"), 0);
}

TEST(GameExecutable, WithoutAnAudioDeviceItPlaysOnSilentAndSaysSoInOneLine)
{
    const TestSupport::TempFolder folder;
    const CommandResult run =
        RunGame("--autoplay 1 --data-dir '" + (folder / "data").string() + "'", "SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<std::string> others;  // besides the level's result line
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // The data folder is new, so the one level played is level 1 and its report starts with
        // this text. RunGame merges both streams, so whatever else the game printed ends up in the
        // list, and exactly one line about audio may be there.
        if (line.rfind("{\"level\": 1,", 0) != 0)
            others.push_back(line);
    }
    ASSERT_EQ(others.size(), 1u) << run.output;
    EXPECT_NE(others[0].find("audio"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace RenderTests
