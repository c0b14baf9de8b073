/*
 * Checks that a running account server survives its PostgreSQL cluster being restarted or stopped,
 * and that it can take the database password from a file or from the environment. The fixture
 * starts a password-protected cluster and builds the server's command line; the tests start the
 * server as a separate process and talk to it over HTTPS. The server has to be running before the
 * cluster is disturbed, so that its open connections are the ones that break.
 */
#include "Support/ServerProcess.h"
#include "Support/TempFolder.h"
#include "Support/TestCertificates.h"
#include "server/Support/ApiClient.h"
#include "server/Support/PostgresCluster.h"
#include "server/Support/ProgressRecords.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using TestSupport::ServerProcess;

// Spaces and non-ASCII letters check that the password passes unchanged through the file and the
// environment.
constexpr const char* Password = "mật khẩu của cơ sở dữ liệu";

// The server on a PostgreSQL cluster of this test's own, which the test restarts and stops under
// it. The cluster wants a password, which the server reads from a file or PGPASSWORD.
class PostgresRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresCluster::Programs())
            GTEST_SKIP() << "PostgreSQL is not installed";
        cluster_ = std::make_unique<PostgresCluster>(Password);
        // The file ends in a newline that is not part of the password. The temporary stream is
        // closed at the end of the statement, so the content is on disk before a server reads it.
        std::ofstream(passwordFile_) << Password << "\n";
        chmod(passwordFile_.c_str(), 0600);
    }

    // Names no source for the password; a test adds one through the extra arguments or the
    // environment. Port 0 lets the system choose a free port, which the tests ask the process for.
    std::vector<std::string> Serve(const std::vector<std::string>& extra = {}) const
    {
        std::vector<std::string> arguments{"serve", "--listen", "127.0.0.1:0", "--tls-cert", certificate_.certificateFile,
            "--tls-key", certificate_.keyFile, "--db", cluster_->Url(), "--threads", "4"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    TestSupport::TempFolder directory_;
    // Initialized from the directory, which therefore has to be declared above it.
    TestSupport::TestCertificates certificate_ = TestSupport::TestCertificates::Create(directory_.Path().string());
    std::string passwordFile_ = (directory_ / "db-password").string();
    std::unique_ptr<PostgresCluster> cluster_;
};

TEST_F(PostgresRestartTest, RequestsAfterTheDatabaseRestartedAreAnsweredWithoutErrors)
{
    ServerProcess server(Serve({"--db-password-file", passwordFile_}), directory_ / "server.log");
    ApiClient setup(server.Port(), certificate_.caFile);
    const std::string token = setup.Register("khoi-dong-lai").at("token");
    // Several pooled connections, all of which the restart leaves dead.
    const auto burst = [&](int firstLevel) {
        std::vector<std::thread> clients;
        for (int c = 0; c < 4; ++c)
            clients.emplace_back([&, c] {
                ApiClient api(server.Port(), certificate_.caFile);
                for (int i = 0; i < 5; ++i) {
                    // Gives each request its own level: starting at 1, the last client's last
                    // request has 1 + 3 * 5 + 4 = 20. The second burst covers 21 to 40, hence the
                    // 40 completed levels expected below.
                    const int level = firstLevel + c * 5 + i;
                    const auto put =
                        api.Put("/progress", {{"progress", ProgressRecords::CompletedWithOneScore(level, level, 1.0)}}, token);
                    EXPECT_EQ(put.status, 200) << put.text;
                    EXPECT_EQ(api.Get("/progress", token).status, 200);
                }
            });
        for (auto& client : clients)
            client.join();
    };
    burst(1);
    cluster_->Restart();
    burst(21);
    EXPECT_EQ(ProgressRecords::CompletedCount(setup.Get("/progress", token).body.at("progress")), 40);
    // Shows that the server really met dead connections and replaced them, which the successful
    // replies alone would not prove.
    EXPECT_NE(server.Log().find("reconnecting to the database"), std::string::npos) << server.Log();

    // The empty base path reaches the health check, which lies outside the API's path.
    ApiClient operations(server.Port(), certificate_.caFile, "");
    EXPECT_EQ(operations.Get("/healthz").status, 200);
    cluster_->Stop();
    const ApiResponse down = operations.Get("/healthz");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.text, R"({"status":"unavailable"})");
    cluster_->Start();
    EXPECT_EQ(operations.Get("/healthz").status, 200);
    EXPECT_EQ(setup.Get("/progress", token).status, 200);
}

TEST_F(PostgresRestartTest, ThePasswordComesFromPgpasswordToo)
{
    // The child process inherits the variable when it starts, so it can be removed right
    // afterwards. It must be gone before the last start, which expects a failure for want of a
    // password.
    setenv("PGPASSWORD", Password, 1);
    ServerProcess withEnvironment(Serve(), directory_ / "environment.log");
    unsetenv("PGPASSWORD");
    EXPECT_EQ(ApiClient(withEnvironment.Port(), certificate_.caFile).Register("bien-moi-truong").value("token", "").empty(),
        false);
    EXPECT_THROW(ServerProcess(Serve(), directory_ / "none.log"), std::runtime_error) << "no password, no start";
}

}  // namespace
}  // namespace Korvel::AccountServer::Testing
