/*
 * Plays the browser build end to end: a local account server serves the build, a Node script goes
 * through the game in the browser, and the server's API is then asked whether the finished level
 * arrived. The account is registered first, with the same identifier, password and display name
 * that the script receives as arguments.
 */
#include "Support/AccountServerProcess.h"
#include "Support/ShellCommand.h"
#include "Support/TempFolder.h"
#include "Support/TestCertificates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The script's exit code for "cannot run here"; any other code but 0 fails the test.
constexpr int SkipExit = 77;

using TestSupport::ShellCommand;

// The test command builds the browser build and names it in WORDCONNECT_WEB_BUILD; a plain ctest
// run without one skips. WORDCONNECT_WEB_SCREENSHOTS, when set, receives the screenshots.
TEST(WebGameTest, PlaysLevelOneKeepsItsStarsOverAReloadAndSignsInInHeadlessChromium)
{
    const char* build = std::getenv("WORDCONNECT_WEB_BUILD");
    if (!build)
        GTEST_SKIP() << "no browser build named in WORDCONNECT_WEB_BUILD (scripts/test.sh makes one)";
    // Once a build is named, a missing page is a failure and not a reason to skip.
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(build) / "index.html")) << build;
    if (ShellCommand::Run("command -v node").exitCode != 0)
        GTEST_SKIP() << "node is not installed";

    // Declared before the server so that it is destroyed after it, as the server works in this
    // folder.
    const TestSupport::TempFolder folder;
    const auto certificates = TestSupport::TestCertificates::Create(folder.Path());
    const TestSupport::AccountServerProcess server(certificates, folder.Path(), {"--web-game", build});
    server.Register("web@example.com", "long web password", "Người Chơi Web");

    const char* screenshots = std::getenv("WORDCONNECT_WEB_SCREENSHOTS");
    const std::string script = std::string(WORDCONNECT_SOURCE_DIR) + "/tests/e2e/WebGame/game-flow.mjs";
    const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/play/";
    // Without a screenshot folder the last argument is left out entirely, not passed as an empty
    // one.
    const ShellCommand::Result run = ShellCommand::Run("node " + ShellCommand::Quoted(script) + " " +
        ShellCommand::Quoted(url) + " web@example.com 'long web password' 'Người Chơi Web' " +
        (screenshots ? ShellCommand::Quoted(screenshots) : ""));
    if (run.exitCode == SkipExit)
        GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output << server.Log();
    std::printf("%s", run.output.c_str());

    // The level finished in the browser reached the cloud once signed in.
    const auto login = server.Call("POST", "/auth/korvel", {{"identifier", "web@example.com"}, {"password", "long web password"}});
    const auto progress = server.Call("GET", "/progress", {}, login.at("token"));
    // The account is new, so a completed level in its progress must have come from the browser.
    EXPECT_NE(progress.dump().find("\"completed\":true"), std::string::npos) << progress.dump();
}

}  // namespace
