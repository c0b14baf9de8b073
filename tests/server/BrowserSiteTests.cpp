/*
 * Runs the account site's flow in a real browser through a Node script, then confirms the outcome
 * through the API. The script gets the running server's address and the account's details as
 * arguments, and its exit code decides between pass, failure and skip.
 */
#include "server/Support/ServerFixture.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace Korvel::AccountServer::Testing {
namespace {

constexpr int SkipExit = 77;

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Returns the exit code with standard output and error merged in one text. The code stays -1 when
// the pipe cannot be opened or the command ends by a signal.
CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    // Reads until the end of the output before closing the pipe, so a talkative command is not cut
    // off.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Does no escaping, so the text must not contain a single quote itself.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class BrowserSiteTest : public ServerFixture {};

TEST_P(BrowserSiteTest, RegisterSignInAndRenameInHeadlessChromium)
{
    if (RunCommand("command -v node").exitCode != 0)
        GTEST_SKIP() << "node is not installed";
    const std::string script = std::string(WORDCONNECT_SOURCE_DIR) + "/tests/server/Browser/site-flow.mjs";
    const std::string screenshot = (directory_ / "account.png").string();
    const CommandResult run = RunCommand("node " + Quoted(script) + " " + Quoted(server_->SiteUrl())
        + " trinh@example.com 'mật khẩu dài' 'Trinh' 'Trinh Mới' " + Quoted(screenshot));
    // Has to come before the assertion on zero, which would turn the script's request to skip into
    // a failure.
    if (run.exitCode == SkipExit)
        GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Signing in afresh shows that the password typed in the browser works and that the new name
    // reached the server.
    const ApiResponse login =
        Client().Post("/auth/korvel", {{"identifier", "trinh@example.com"}, {"password", "mật khẩu dài"}});
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body.at("profile").at("displayName"), "Trinh Mới");
}

INSTANTIATE_TEST_SUITE_P(Backends, BrowserSiteTest, ::testing::Values(Backend::Sqlite), BackendCaseName);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
