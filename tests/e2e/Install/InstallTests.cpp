#include "Platform/FileSystem.h"
#include "Support/ShellCommand.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using TestSupport::ShellCommand;

struct CommandRun {
    int exitCode = -1;
    std::string output;
};

std::string ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Runs `arguments` in `folder` without a display, keeping stdout and stderr for the message.
CommandRun RunIn(const fs::path& folder, const std::vector<std::string>& arguments)
{
    std::string command = "cd " + ShellCommand::Quoted(folder.string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY";
    for (const std::string& argument : arguments)
        command += " " + ShellCommand::Quoted(argument);
    const fs::path output = folder / "command-output.txt";
    command += " >" + ShellCommand::Quoted(output.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    CommandRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(output);
    return run;
}

// One installation for the suite, in a fresh prefix of its own; CTest runs each test in its own
// process, possibly at the same time, so each process installs into its own folder.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scratch_ = std::make_unique<TestSupport::TempFolder>();
        fs::create_directories(Elsewhere());
        const CommandRun install =
            RunIn(Scratch(), {WORDCONNECT_CMAKE_COMMAND, "--install", WORDCONNECT_BINARY_DIR, "--prefix", Prefix().string()});
        installed_ = install.exitCode == 0;
        installOutput_ = install.output;
    }
    static void TearDownTestSuite() { scratch_.reset(); }

    void SetUp() override { ASSERT_TRUE(installed_) << installOutput_; }

    static const fs::path& Scratch() { return scratch_->Path(); }
    static fs::path Prefix() { return Scratch() / "prefix"; }
    static fs::path Assets() { return Prefix() / "share" / "wordconnect" / "assets"; }
    // A working folder that is neither the prefix nor the build or source tree.
    static fs::path Elsewhere() { return Scratch() / "elsewhere"; }

private:
    static inline std::unique_ptr<TestSupport::TempFolder> scratch_;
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

// libcurl, SDL_mixer and SDL_image come with modules the game opens when it first needs them: the
// installed game finds them (a module it cannot open says so, and the address check fails; the
// screenshot above is written by the image module).
TEST_F(InstalledTree, InstalledGameOpensItsModules)
{
    const fs::path game = Prefix() / "bin" / "wordconnect";
    for (const char* module : {"libwordconnect-https.so", "libwordconnect-audio.so", "libwordconnect-image.so"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / "lib" / "wordconnect" / module)) << module;
    const CommandRun https = RunIn(Elsewhere(), {game.string(), "--api", "https://accounts.example", "--help"});
    EXPECT_EQ(https.exitCode, 0) << https.output;
    const CommandRun audio = RunIn(Elsewhere(), {game.string(), "--data-dir", (Elsewhere() / "audio").string(), "--autoplay", "1"});
    EXPECT_EQ(audio.exitCode, 0) << audio.output;
    EXPECT_EQ(audio.output.find("does not load"), std::string::npos) << audio.output;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Without the image module the game still runs: art already in the raster cache shows, art that is
// not falls back as an unreadable file does, no screenshot is written, and the module is named once.
TEST_F(InstalledTree, GameWithoutItsImageModuleDrawsWhatTheRasterCacheHolds)
{
    // The installed game beside its assets, without the image module.
    const fs::path bare = Scratch() / "bare";
    fs::create_directories(bare / "bin");
    fs::create_directories(bare / "lib" / "wordconnect");
    fs::copy_file(Prefix() / "bin" / "wordconnect", bare / "bin" / "wordconnect");
    for (const char* module : {"libwordconnect-https.so", "libwordconnect-audio.so"})
        fs::copy_file(Prefix() / "lib" / "wordconnect" / module, bare / "lib" / "wordconnect" / module);
    fs::create_directory_symlink(Prefix() / "share", bare / "share");
    const std::string warm = (Elsewhere() / "warm").string();
    const CommandRun fill = RunIn(Elsewhere(), {(Prefix() / "bin" / "wordconnect").string(), "--data-dir", warm,
                                                "--screenshot", "full.png", "--at", "0"});
    ASSERT_EQ(fill.exitCode, 0) << fill.output;

    struct Start {
        std::string dataFolder;
        bool artCached;
    };
    for (const Start& start : {Start{warm, true}, Start{(Elsewhere() / "cold").string(), false}}) {
        SCOPED_TRACE(start.dataFolder);
        fs::remove(Elsewhere() / "bare.png");
        const CommandRun run = RunIn(Elsewhere(), {(bare / "bin" / "wordconnect").string(), "--data-dir",
                                                   start.dataFolder, "--screenshot", "bare.png", "--at", "0"});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_FALSE(fs::exists(Elsewhere() / "bare.png"));
        EXPECT_EQ(Occurrences(run.output, "libwordconnect-image.so does not load"), 1u) << run.output;
        EXPECT_EQ(run.output.find("Cannot load image") == std::string::npos, start.artCached) << run.output;
    }
}

}  // namespace
