/*
 * Runs a Node script that drives the site in a headless browser, then signs in through the API to
 * see that the new name was stored.
 */
#include "Support/ShellCommand.h"
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {
namespace {

// The script's exit code for a machine it cannot run on; the test is then skipped with the
// script's output as the reason, not failed.
constexpr int SkipExit = 77;

using TestSupport::ShellCommand;

class BrowserSiteTest : public ServerFixture {};

TEST_P(BrowserSiteTest, RegisterSignInAndRenameInHeadlessChromium)
{
    if (ShellCommand::Run("command -v node").exitCode != 0)
        GTEST_SKIP() << "node is not installed";
    const std::string script = std::string(WORDCONNECT_SOURCE_DIR) + "/tests/server/AccountServer/Site/site-flow.mjs";
    const std::string screenshot = (directory_ / "account.png").string();
    // Quoting keeps a path with spaces in it one argument.
    const ShellCommand::Result run = ShellCommand::Run("node " + ShellCommand::Quoted(script) + " " +
        ShellCommand::Quoted(server_->SiteUrl()) + " trinh@example.com 'mật khẩu dài' 'Trinh' 'Trinh Mới' " +
        ShellCommand::Quoted(screenshot));
    if (run.exitCode == SkipExit)
        GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The same identifier and password that were handed to the script, so the account must be the
    // one made in the browser.
    const ApiResponse login =
        Client().Post("/auth/korvel", {{"identifier", "trinh@example.com"}, {"password", "mật khẩu dài"}});
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body.at("profile").at("displayName"), "Trinh Mới");
}

INSTANTIATE_TEST_SUITE_P(Backends, BrowserSiteTest, ::testing::Values(Backend::Sqlite), BackendCaseName);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
