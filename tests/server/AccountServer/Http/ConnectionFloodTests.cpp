#include "Support/ServerProcess.h"
#include "Support/TempFolder.h"
#include "Support/TestCertificates.h"
#include "server/Support/ApiClient.h"
#include "server/Support/ClientSwarm.h"
#include "server/Support/ProgressRecords.h"
#include "server/Support/RawTlsConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>

namespace Korvel::AccountServer::Testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;
using TestSupport::ServerProcess;

constexpr const char* SlowPrefix = "GET /api/word-connect/progress HTTP/1.1\r\nHost: 127.0.0.1\r\n";
constexpr const char* SlowHeader = "X-Slow: a\r\n";

// The built server as its own process, as an operator runs it, with thousands of client
// connections from this one.
class ConnectionFloodTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both ends of every connection are counted against the descriptor limit; the server,
        // started from here, raises its own as well.
        if (ClientSwarm::RaiseDescriptorLimit() < Needed)
            GTEST_SKIP() << "the descriptor limit is below " << Needed;
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{"serve", "--listen", "127.0.0.1:0", "--tls-cert", certificate_.certificateFile,
                "--tls-key", certificate_.keyFile, "--db", "sqlite:" + (directory_ / "accounts.db").string()},
            directory_ / "server.log");
        token_ = Client().Register("dong-nguoi").at("token");
    }

    ApiClient Client() const { return ApiClient(server_->Port(), certificate_.caFile); }
    std::string GetProgress() const
    {
        return RawTlsConnection::Request("GET", "/api/word-connect/progress", "", "Authorization: Bearer " + token_ + "\r\n");
    }

    // Milliseconds a GET /progress takes on `client`.
    double TimedGet(ApiClient& client) const
    {
        const auto start = Clock::now();
        EXPECT_EQ(client.Get("/progress", token_).status, 200);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    static constexpr std::size_t Needed = 8000;

    TestSupport::TempFolder directory_;
    TestSupport::TestCertificates certificate_ = TestSupport::TestCertificates::Create(directory_.Path().string());
    std::unique_ptr<ServerProcess> server_;
    std::string token_;
};

TEST_F(ConnectionFloodTest, IdleAndSlowlorisConnectionsByTheThousandLeaveOtherClientsServedAtOnce)
{
    constexpr int Idle = 5000;
    constexpr int Slow = 2000;
    ClientSwarm swarm(server_->Port(), certificate_.caFile);
    ASSERT_EQ(swarm.HoldIdle(Idle, GetProgress()), Idle) << server_->Log();
    ASSERT_EQ(swarm.StartTrickling(Slow, SlowPrefix, SlowHeader, milliseconds(100)), Slow) << server_->Log();

    // A client that connects now (its first reply includes the TLS handshake) and keeps going.
    ApiClient client = Client();
    std::vector<double> replies;
    for (int i = 0; i < 20; ++i)
        replies.push_back(TimedGet(client));
    std::sort(replies.begin(), replies.end());
    EXPECT_LT(replies[replies.size() * 9 / 10], 100.0) << "90th percentile of " << replies.size() << " replies, ms";
    // Every connection is held until its deadline: an idle one 60 s after its reply, a trickling
    // one 10 s after its first byte. A setup slower than that (sanitizers on a busy machine) sees
    // the first tricklers cut, rightly; a connection cut sooner is dropped under the load.
    const std::string open = std::to_string(swarm.Open()) + " of " + std::to_string(Idle + Slow) + " still open";
    EXPECT_GE(swarm.ShortestIdleLife().value_or(seconds(60)), seconds(60)) << open;
    EXPECT_GE(swarm.ShortestTrickleLife().value_or(seconds(10)), seconds(10)) << open;
}

TEST_F(ConnectionFloodTest, AStopClosesWaitingConnectionsAtOnceAndAnswersTheRequestInFlight)
{
    ClientSwarm swarm(server_->Port(), certificate_.caFile);
    ASSERT_EQ(swarm.HoldIdle(300, GetProgress()), 300);
    ASSERT_EQ(swarm.StartTrickling(300, SlowPrefix, SlowHeader, milliseconds(100)), 300);
    // An upload whose body is still on its way when the stop comes.
    RawTlsConnection upload(server_->Port(), certificate_.caFile);
    const std::string body = nlohmann::json{{"progress", ProgressRecords::Completed({1.0})}}.dump();
    const std::string request = RawTlsConnection::Request("PUT", "/api/word-connect/progress", body,
        "Authorization: Bearer " + token_ + "\r\nContent-Type: application/json\r\n");
    upload.Write(request.substr(0, request.size() - 10));
    std::this_thread::sleep_for(milliseconds(200));

    const auto start = Clock::now();
    std::thread stop([&] { EXPECT_EQ(server_->Signal(SIGTERM), 0); });
    std::this_thread::sleep_for(milliseconds(300));
    upload.Write(request.substr(request.size() - 10));
    const auto reply = upload.Read();
    stop.join();
    const double stoppedAfter = std::chrono::duration<double>(Clock::now() - start).count();

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result_int(), 200);
    EXPECT_EQ((*reply)["Connection"], "close");
    EXPECT_LT(stoppedAfter, 3.0) << "idle and slow connections do not hold the stop up";
    EXPECT_NE(server_->Log().find("korvel-account-server stopped"), std::string::npos) << server_->Log();
}

TEST_F(ConnectionFloodTest, AStopEndsWithinItsDeadlineWhenARequestNeverFinishes)
{
    ClientSwarm swarm(server_->Port(), certificate_.caFile);
    ASSERT_EQ(swarm.StartTrickling(100, SlowPrefix, SlowHeader, milliseconds(100)), 100);
    RawTlsConnection stuck(server_->Port(), certificate_.caFile);
    stuck.Write("PUT /api/word-connect/progress HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                "Content-Length: 1000\r\n\r\n{\"progress\":");
    std::this_thread::sleep_for(milliseconds(200));

    const auto start = Clock::now();
    EXPECT_EQ(server_->Signal(SIGTERM), 0);
    const double stoppedAfter = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(stoppedAfter, 12.5) << "10 s for the request in flight, then everything is closed";
    EXPECT_NE(server_->Log().find("korvel-account-server stopped"), std::string::npos) << server_->Log();
}

}  // namespace
}  // namespace Korvel::AccountServer::Testing
