#include "Platform/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int exitCode = -1;
    std::string output;
};

std::string Quoted(const std::string& argument)
{
    std::string quoted = "'";
    for (const char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Runs `arguments` in `folder` without a display, keeping stdout and stderr for the message.
CommandRun RunIn(const fs::path& folder, const std::vector<std::string>& arguments)
{
    std::string command = "cd " + Quoted(folder.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY";
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    const fs::path output = folder / "command-output.txt";
    command += " >" + Quoted(output.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    CommandRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(output);
    return run;
}

// One installation for the suite, in a fresh prefix under the build tree; CTest runs each test
// in its own process, possibly at the same time, so each process installs into its own folder.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scratch_ = fs::path(WORDCONNECT_BINARY_DIR) / "test-scratch" / ("Install-" + std::to_string(getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(Elsewhere());
        const CommandRun install =
            RunIn(scratch_, {WORDCONNECT_CMAKE_COMMAND, "--install", WORDCONNECT_BINARY_DIR, "--prefix", Prefix().string()});
        installed_ = install.exitCode == 0;
        installOutput_ = install.output;
    }
    static void TearDownTestSuite() { fs::remove_all(scratch_); }

    void SetUp() override { ASSERT_TRUE(installed_) << installOutput_; }

    static fs::path Prefix() { return scratch_ / "prefix"; }
    static fs::path Assets() { return Prefix() / "share" / "wordconnect" / "assets"; }
    // A working folder that is neither the prefix nor the build or source tree.
    static fs::path Elsewhere() { return scratch_ / "elsewhere"; }

private:
    static inline fs::path scratch_;
    static inline bool installed_ = false;
    static inline std::string installOutput_;
};

TEST_F(InstalledTree, PutsTheToolsInBinAndTheAssetsWhereTheGameLooks)
{
    for (const char* folder : {"Levels", "Dictionaries", "Themes", "Art", "Resources", "Audio", "Words", "Chapters"})
        EXPECT_TRUE(fs::is_directory(Assets() / folder)) << folder;
    EXPECT_EQ(Platform::FileSystem::AssetsPathBeside(Prefix() / "bin"), Assets().lexically_normal());

    const CommandRun validate =
        RunIn(Elsewhere(), {(Prefix() / "bin" / "wordconnect-author").string(), "validate", (Assets() / "Levels").string()});
    EXPECT_EQ(validate.exitCode, 0) << validate.output;
    EXPECT_TRUE(fs::is_regular_file(Assets() / "Levels" / "level-60.json"));

    const CommandRun help = RunIn(Elsewhere(), {(Prefix() / "bin" / "korvel-account-server").string(), "--help"});
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("serve --listen"), std::string::npos) << help.output;
}

TEST_F(InstalledTree, InstalledGameTakesAScreenshotFromAnotherFolder)
{
    const fs::path game = Prefix() / "bin" / "wordconnect";
    ASSERT_TRUE(fs::is_regular_file(game));
    const std::string sourceAssets = (fs::path(WORDCONNECT_SOURCE_DIR) / "assets").string();
    EXPECT_EQ(ReadFile(game).find(sourceAssets), std::string::npos) << "the source tree is compiled into the game";
    const CommandRun run =
        RunIn(Elsewhere(), {game.string(), "--data-dir", (Elsewhere() / "data").string(), "--screenshot", "x.png", "--at", "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string png = ReadFile(Elsewhere() / "x.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// libcurl and SDL_mixer come with modules the game opens when it first needs them: the installed
// game finds them (a module it cannot open says so, and the address check fails).
TEST_F(InstalledTree, InstalledGameOpensItsHttpsAndAudioModules)
{
    const fs::path game = Prefix() / "bin" / "wordconnect";
    for (const char* module : {"libwordconnect-https.so", "libwordconnect-audio.so"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / "lib" / "wordconnect" / module)) << module;
    const CommandRun https = RunIn(Elsewhere(), {game.string(), "--api", "https://accounts.example", "--help"});
    EXPECT_EQ(https.exitCode, 0) << https.output;
    const CommandRun audio = RunIn(Elsewhere(), {game.string(), "--data-dir", (Elsewhere() / "audio").string(), "--autoplay", "1"});
    EXPECT_EQ(audio.exitCode, 0) << audio.output;
    EXPECT_EQ(audio.output.find("does not load"), std::string::npos) << audio.output;
}

}  // namespace
