/*
 * Tests the account server as a real process: its command line, its reaction to signals and what
 * its database holds afterwards. The fixture starts servers on one SQLite file in a temporary
 * directory, so a second start within a test finds the data of the first. Tests of stored data
 * register an account, upload progress, end the process and read the progress back with the same
 * token from a new one. The command-line tests let the process exit by itself and inspect its code
 * and log.
 */
#include "WebTestSupport/ServerProcess.h"
#include "WebTestSupport/TestCertificates.h"
#include "server/Support/ApiClient.h"
#include "server/Support/ProgressRecords.h"
#include "server/Support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <mutex>
#include <set>
#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;
using WebTestSupport::ServerProcess;

class ServerProcessTest : public ::testing::Test {
protected:
    // The database path is the same for each start, which lets a restarted server be checked for
    // earlier data. Port 0 asks for a free port, so the client must take the port from the
    // process.
    std::vector<std::string> ServeArguments() const
    {
        return {"serve", "--listen", "127.0.0.1:0", "--tls-cert", certificate_.certificateFile, "--tls-key",
            certificate_.keyFile, "--db", "sqlite:" + (directory_ / "accounts.db").string(), "--threads", "16"};
    }
    std::unique_ptr<ServerProcess> Start(const std::string& logName) const
    {
        return std::make_unique<ServerProcess>(ServeArguments(), directory_ / logName);
    }
    ApiClient Client(const ServerProcess& server) const { return ApiClient(server.Port(), certificate_.caFile); }

    TempDirectory directory_;
    // Created inside the directory, so it must be declared after it.
    WebTestSupport::TestCertificates certificate_ = WebTestSupport::TestCertificates::Create(directory_.Path().string());
};

// Two devices upload one level each per request; the server dies by SIGKILL in the middle.
TEST_F(ServerProcessTest, EveryAcknowledgedUploadSurvivesSigkill)
{
    constexpr int UploadsPerDevice = 30;
    // Less than half of the 60 uploads, so both the lower and the upper range can still be in
    // progress when the server is killed.
    constexpr std::size_t KillAfter = 25;
    auto server = Start("first.log");
    ApiClient setup = Client(*server);
    const std::string token = setup.Register("ben-bi").at("token");

    std::mutex mutex;
    std::condition_variable changed;
    std::set<int> acknowledged;
    // Uploads one range of levels and stops at the first failure. The two ranges, 1 to 30 and 31
    // to 60, do not overlap, so a level in the set belongs to exactly one request.
    const auto device = [&](int firstLevel) {
        ApiClient api = Client(*server);
        for (int level = firstLevel; level < firstLevel + UploadsPerDevice; ++level) {
            try {
                const auto reply =
                    api.Put("/progress", {{"progress", ProgressRecords::CompletedWithOneScore(level, level, 1.0)}}, token);
                if (reply.status != 200)
                    return;
            } catch (const std::exception&) {
                return;  // the server is gone
            }
            // A level enters the set only after its 200 reply has arrived; an upload cut off by
            // the kill is not counted, even if the server had stored it.
            std::lock_guard lock(mutex);
            acknowledged.insert(level);
            changed.notify_all();
        }
    };
    std::thread a(device, 1);
    std::thread b(device, UploadsPerDevice + 1);
    {
        std::unique_lock lock(mutex);
        // The predicate is tested under the mutex, so neither an early notification nor a spurious
        // wake-up can mislead the wait.
        changed.wait(lock, [&] { return acknowledged.size() >= KillAfter; });
    }
    // Sent after the lock is released, so the devices can still record replies that arrived in
    // time. Once both are joined, the set can be read without the mutex.
    server->Signal(SIGKILL);
    a.join();
    b.join();

    auto restarted = Start("second.log");
    const auto read = Client(*restarted).Get("/progress", token);
    ASSERT_EQ(read.status, 200) << read.text;
    // At least, not equal: with 26 uploads acknowledged and one more stored whose reply was lost,
    // the revision may be 27.
    EXPECT_GE(read.body.at("revision").get<std::size_t>(), acknowledged.size());
    for (const int level : acknowledged)
        EXPECT_EQ(ProgressRecords::Score(read.body.at("progress"), level), 1.0) << "level " << level;
}

TEST_F(ServerProcessTest, StopSignalsEndTheServerCleanlyAndKeepTheData)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        auto server = Start("stop.log");
        std::string token;
        {
            // The inner block closes the client's keep-alive connection before the server is told
            // to stop.
            ApiClient api = Client(*server);
            // Both rounds share the database, so the signal's number keeps the identifiers apart.
            token = api.Register("stop-" + std::to_string(signal)).at("token");
            ASSERT_EQ(api.Put("/progress", {{"progress", ProgressRecords::Completed({1.0})}}, token).status, 200);
        }
        // Zero means that the server handled the signal and exited normally, rather than being
        // ended by it.
        EXPECT_EQ(server->Signal(signal), 0) << server->Log();
        EXPECT_NE(server->Log().find("korvel-account-server stopped"), std::string::npos) << server->Log();

        auto again = Start("again.log");
        const auto read = Client(*again).Get("/progress", token);
        ASSERT_EQ(read.status, 200);
        EXPECT_EQ(ProgressRecords::Score(read.body.at("progress"), 1), 1.0);
    }
}

TEST_F(ServerProcessTest, HelpListsEveryOption)
{
    ServerProcess help({"--help"}, directory_ / "help.log", false);
    EXPECT_EQ(help.WaitForExit(), 0);
    const std::string text = help.Log();
    for (const char* option : {"serve", "--listen", "--tls-cert", "--tls-key", "--db", "--db-password-file",
             "--base-path", "--site-url", "--game-services", "--dev-game-services", "--assets", "--trusted-proxy", "--metrics-allow",
             "--threads", "--io-threads", "--max-connections", "--hash-memory-mib", "--identifier-attempts",
             "--address-attempts", "--identifier-slowdown", "--code-attempts", "--help"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

TEST_F(ServerProcessTest, AWrongCommandLineExitsWithItsReason)
{
    const std::string cert = certificate_.certificateFile;
    const std::string key = certificate_.keyFile;
    const std::string db = "sqlite:" + (directory_ / "x.db").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    // Each reason is a part of the message, searched for anywhere in the log. Each case is
    // otherwise acceptable up to the mistake it tests. The cases for the unknown option, the proxy
    // and the metrics address give no certificate, so they also show that these mistakes are
    // reported before the missing certificate. An IPv4 prefix ends at 32, which makes /33 wrong.
    const std::vector<Case> cases{
        {{}, "no command given"},
        {{"serve", "--listen", "127.0.0.1:0", "--db", db}, "--tls-cert and --tls-key are required"},
        {{"serve", "--listen", "0.0.0.0:0", "--tls-cert", cert, "--tls-key", key, "--db", db, "--dev-game-services"},
            "--dev-game-services runs only on a loopback address"},
        {{"serve", "--listen", "127.0.0.1", "--tls-cert", cert, "--tls-key", key, "--db", db}, "--listen must be"},
        {{"serve", "--listen", "127.0.0.1:0", "--tls-cert", cert, "--tls-key", key, "--db", "mysql://x"}, "--db must be"},
        {{"serve", "--listen", "127.0.0.1:0", "--frobnicate"}, "unknown option --frobnicate"},
        {{"serve", "--listen", "127.0.0.1:0", "--trusted-proxy", "10.0.0.0/33"}, "--trusted-proxy must be an address"},
        {{"serve", "--listen", "127.0.0.1:0", "--metrics-allow", "intranet"}, "--metrics-allow must be an address"},
        {{"serve", "--listen", "127.0.0.1:0", "--tls-cert", cert, "--tls-key", key, "--db", db, "--db-password-file",
             "pw"},
            "--db-password-file is for a PostgreSQL database"},
        {{"serve", "--listen", "127.0.0.1:0", "--tls-cert", cert, "--tls-key", key, "--db", db, "--assets",
             (directory_ / "no-assets").string()},
            "the daily puzzle needs the game's word list and clue bank (--assets DIR): "},
    };
    // Both checks are needed: a non-zero code alone could come from some other failure, and the
    // message alone would not show that the server refused to run.
    for (const Case& c : cases) {
        ServerProcess process(c.arguments, directory_ / "usage.log", false);
        const int code = process.WaitForExit();
        const std::string log = process.Log();
        EXPECT_NE(code, 0) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace Korvel::AccountServer::Testing
