#include "server/Support/ApiClient.h"
#include "server/Support/ProgressRecords.h"
#include "server/Support/RawTlsConnection.h"
#include "server/Support/SiteSession.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <cstdlib>
#include <sstream>
#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

constexpr const char* RightPassword = "correct horse";

// Two server processes on one PostgreSQL database behind haproxy, as the test command starts
// them (scripts/test-services.sh) with small limits: 3 wrong passwords per identifier and
// address, 8 failures per address, a slowdown after 5 failures of an identifier, 3 code
// exchanges per address. Clients reach haproxy from loopback addresses of their own (127.x.y.z),
// which haproxy forwards in X-Forwarded-For. Every run uses fresh identifiers and addresses:
// the deployment serves the release and the sanitizer run alike.
class DeploymentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* front = std::getenv("WORDCONNECT_TEST_DEPLOYMENT_PORT");
        const char* servers = std::getenv("WORDCONNECT_TEST_DEPLOYMENT_SERVER_PORTS");
        const char* ca = std::getenv("WORDCONNECT_TEST_DEPLOYMENT_CA");
        if (!front || !servers || !ca)
            GTEST_SKIP() << "no deployment: run scripts/test.sh, which starts two servers behind haproxy";
        front_ = std::stoi(front);
        std::istringstream(servers) >> one_ >> two_;
        ca_ = ca;
        run_ = randombytes_uniform(200) + 20;
    }

    // A loopback address of this run's own.
    std::string Address(int host) const
    {
        return "127." + std::to_string(run_) + "." + std::to_string(1 + randomBlock_) + "." + std::to_string(host);
    }
    std::string Unique(const std::string& name) const
    {
        return name + "-" + std::to_string(run_) + "-" + std::to_string(randomBlock_) + "@example.com";
    }

    // One request through haproxy on a connection of its own, from `address`.
    int Call(const std::string& address, const std::string& path, const json& body, const std::string& extra = {}) const
    {
        RawTlsConnection connection(front_, ca_, address);
        const auto reply = connection.Send("POST", "/api/word-connect" + path, body.dump(), extra);
        return reply ? reply->result_int() : 0;
    }
    int Login(const std::string& address, const std::string& identifier, const std::string& password,
        const std::string& extra = {}) const
    {
        return Call(address, "/auth/korvel", {{"identifier", identifier}, {"password", password}}, extra);
    }
    // Sign-in attempts the server on `port` has answered so far.
    static int LoginsAnswered(int port, const std::string& ca)
    {
        const std::string metrics = ApiClient(port, ca, "").Get("/metrics").text;
        int total = 0;
        std::istringstream lines(metrics);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("korvel_http_requests_total{route=\"/api/word-connect/auth/korvel\""))
                total += std::stoi(line.substr(line.rfind(' ') + 1));
        return total;
    }

    int front_ = 0;
    int one_ = 0;
    int two_ = 0;
    std::string ca_;
    unsigned run_ = 0;
    unsigned randomBlock_ = randombytes_uniform(200);
};

TEST_F(DeploymentTest, SignInLimitsHoldAcrossBothInstances)
{
    const std::string owner = Unique("chu");
    ASSERT_EQ(Call(Address(1), "/auth/register", {{"identifier", owner}, {"password", RightPassword}, {"displayName", "C"}}),
        201);
    const int before = LoginsAnswered(one_, ca_) + LoginsAnswered(two_, ca_);
    const int beforeOne = LoginsAnswered(one_, ca_);

    // Three wrong passwords from one address, spread over both servers by haproxy.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Login(Address(2), owner, "guess"), 401) << i;
    EXPECT_EQ(Login(Address(2), owner, RightPassword), 429) << "the pair is used up on both servers";
    EXPECT_EQ(Login(Address(3), owner, RightPassword), 200) << "the real user elsewhere signs in";

    // Two more failures from two more addresses make 5 for the identifier: from now on, addresses
    // that failed on it share one try a minute. The one at 127.x.y.4 also writes an
    // X-Forwarded-For of its own, which counts for nothing: haproxy appends the real address.
    const std::string forged = "X-Forwarded-For: 192.0.2.";
    ASSERT_EQ(Login(Address(4), owner, "guess", forged + "1\r\n"), 401);
    ASSERT_EQ(Login(Address(5), owner, "guess"), 401);
    EXPECT_EQ(Login(Address(4), owner, "guess", forged + "2\r\n"), 401) << "the minute's one try";
    EXPECT_EQ(Login(Address(5), owner, RightPassword), 429) << "slowed, though its own pair has tries left";
    EXPECT_EQ(Login(Address(6), owner, RightPassword), 200) << "a clean address is not slowed";

    // Game-services code exchanges per address.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Call(Address(7), "/auth/google", {{"code", "made-up"}}), 401) << i;
    EXPECT_EQ(Call(Address(7), "/auth/google", {{"code", "dev:player-" + std::to_string(run_)}}), 429);

    const int afterOne = LoginsAnswered(one_, ca_);
    const int after = afterOne + LoginsAnswered(two_, ca_);
    EXPECT_GE(after - before, 10);
    EXPECT_GT(afterOne - beforeOne, 0) << "server one took part";
    EXPECT_LT(afterOne - beforeOne, after - before) << "server two took part";
}

TEST_F(DeploymentTest, AFormFetchedThroughOneInstanceIsPostedThroughTheOther)
{
    SiteSession browser(one_, ca_);
    ASSERT_EQ(browser.Get("/register").status, 200);
    browser.SwitchTo(two_);
    const auto done = browser.Post(
        "/register", {{"identifier", Unique("trang")}, {"displayName", "Trang"}, {"password", RightPassword}});
    EXPECT_EQ(done.status, 303) << done.body;
    browser.SwitchTo(one_);
    const auto account = browser.Get("/account");
    EXPECT_NE(account.body.find("<dd id=\"display-name\">Trang</dd>"), std::string::npos) << "signed in on both";
}

TEST_F(DeploymentTest, ConcurrentUploadsToOneAccountThroughBothInstancesLoseNothing)
{
    constexpr int UploadsPerServer = 20;
    const std::string identifier = Unique("song-song");
    const std::string token = ApiClient(one_, ca_).Register(identifier).at("token");
    const auto upload = [&](int port, int firstLevel) {
        ApiClient api(port, ca_);
        for (int level = firstLevel; level < firstLevel + UploadsPerServer; ++level) {
            const ApiResponse reply =
                api.Put("/progress", {{"progress", ProgressRecords::CompletedWithOneScore(level, level, 1.0)}}, token);
            EXPECT_EQ(reply.status, 200) << reply.text;
        }
    };
    std::thread a(upload, one_, 1);
    std::thread b(upload, two_, UploadsPerServer + 1);
    a.join();
    b.join();
    const ApiResponse read = ApiClient(front_, ca_).Get("/progress", token);
    ASSERT_EQ(read.status, 200) << read.text;
    for (int level = 1; level <= 2 * UploadsPerServer; ++level)
        EXPECT_EQ(ProgressRecords::Score(read.body.at("progress"), level), 1.0) << "level " << level;
}

}  // namespace
}  // namespace Korvel::AccountServer::Testing
