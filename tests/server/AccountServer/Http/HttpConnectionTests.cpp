/*
 * Talks to the server over raw TLS connections, which makes visible what an HTTP client library
 * would hide: the order of pipelined replies, the interim 100 and the moment the server closes. A
 * test that needs a short deadline or a small connection cap restarts the server with its own
 * limits first and connects afterwards. Replies come off a connection one after another, so a test
 * has to read each one before it can judge the next. The TLS rules are checked from outside, with
 * the openssl command line tool.
 */
#include "server/Support/RawTlsConnection.h"
#include "server/Support/ServerFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr const char* Progress = "/api/word-connect/progress";

// The connection layer on its own: what goes over one TLS connection, byte for byte. The store
// plays no part, so SQLite serves.
class HttpConnectionTest : public ServerFixture {
protected:
    // The port is read from `server_` at the moment of the call, so connect after RestartWith and
    // not before it.
    RawTlsConnection Connect() const { return RawTlsConnection(server_->Port(), certificate_.caFile); }

    // A test sets just the limit it is about; the others keep the defaults of HttpLimits, so a
    // shortened deadline cannot be confused with another one.
    void RestartWith(const HttpLimits& limits)
    {
        ServerOptions options;
        options.limits = limits;
        Restart(options, &devProvider_);
    }

    // Gives the `error` text of an API reply, and an empty string for a body that is not a JSON
    // object, such as an HTML page.
    static std::string Error(const RawTlsConnection::Response& response)
    {
        // The `false` turns exceptions off: text that is not JSON gives a discarded value, for
        // which is_object() is false.
        const json body = json::parse(response.body(), nullptr, false);
        return body.is_object() ? body.value("error", "") : "";
    }
};

TEST_P(HttpConnectionTest, PipelinedRequestsAreAnsweredInOrder)
{
    // All four requests leave in one write, so the later ones are already waiting while the first
    // is answered. The different statuses (401 without a token, 200, 404) show the order.
    RawTlsConnection connection = Connect();
    connection.Write(RawTlsConnection::Request("GET", Progress) + RawTlsConnection::Request("GET", "/healthz")
        + RawTlsConnection::Request("GET", "/api/word-connect/nothing") + RawTlsConnection::Request("HEAD", "/"));
    const auto first = connection.Read();
    const auto second = connection.Read();
    const auto third = connection.Read();
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->result_int(), 401);
    EXPECT_EQ(second->result_int(), 200);
    EXPECT_EQ(second->body(), R"({"status":"ok"})");
    EXPECT_EQ(third->result_int(), 404);
    // HEAD: the page's length and no body, so the next reply follows right after.
    const auto head = connection.Read(seconds(10), true);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->result_int(), 200);
    EXPECT_GT(std::stoi(std::string((*head)["Content-Length"])), 0);
    // Body bytes sent after the HEAD reply would be taken for the start of this one and spoil it.
    const auto after = connection.Send("GET", "/healthz");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body(), R"({"status":"ok"})");
}

TEST_P(HttpConnectionTest, AClientThatDoesNotFinishItsHeadersInTimeIsCutOff)
{
    HttpLimits limits;
    // The checks lie on both sides of this second: still open after 0.5 s, closed at the latest 3
    // s later. The wide upper bound leaves room for a slow machine.
    limits.headers = seconds(1);
    RestartWith(limits);
    RawTlsConnection slow = Connect();
    slow.Write("GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    EXPECT_FALSE(slow.ClosedWithin(milliseconds(500))) << "the headers still have time";
    EXPECT_TRUE(slow.ClosedWithin(seconds(3)));

    // Nothing is sent here, so the deadline cannot wait for a first byte before it starts to run.
    RawTlsConnection silent = Connect();
    EXPECT_TRUE(silent.ClosedWithin(seconds(3))) << "a connection that never sends a request";

    RawTlsConnection prompt = Connect();
    const auto reply = prompt.Send("GET", "/healthz");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result_int(), 200);
}

TEST_P(HttpConnectionTest, AnIdleKeepAliveConnectionIsClosedAfterItsTimeout)
{
    HttpLimits limits;
    limits.keepAlive = seconds(1);
    RestartWith(limits);
    RawTlsConnection connection = Connect();
    ASSERT_TRUE(connection.Send("GET", "/healthz"));
    // Half of the one-second timeout has passed, so the next request still finds the same
    // connection open.
    EXPECT_FALSE(connection.ClosedWithin(milliseconds(500)));
    ASSERT_TRUE(connection.Send("GET", "/healthz")) << "use keeps it open";
    EXPECT_TRUE(connection.ClosedWithin(seconds(3)));
}

TEST_P(HttpConnectionTest, HeadersBeyondTheirSizeOrCountAre431)
{
    // These 101 fields come to about 1.5 KB, while the single header of the second case is over 17
    // KB, so one case is about the count and the other about the size.
    std::string many;
    for (int i = 0; i < 101; ++i)
        many += "X-Field-" + std::to_string(i) + ": a\r\n";
    // Too many headers are read whole, so the reply is the API's; too large ones are cut off
    // before the request is known, so the reply is the site's page.
    struct Case {
        std::string headers;
        std::string error;
    };
    for (const Case& c : {Case{many, "Phần đầu của yêu cầu quá lớn."},
             Case{"X-Large: " + std::string(17 * 1024, 'a') + "\r\n", ""}}) {
        RawTlsConnection connection = Connect();
        const auto reply = connection.Send("GET", Progress, "", c.headers);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result_int(), 431);
        EXPECT_EQ(Error(*reply), c.error);
        EXPECT_TRUE(connection.ClosedWithin(seconds(3)));
    }
}

TEST_P(HttpConnectionTest, ABodyAnnouncedWithExpectContinueIsAskedFor)
{
    RawTlsConnection connection = Connect();
    const std::string body = json{{"identifier", "ai-do"}, {"password", "x"}}.dump();
    // The body is held back until the 100 arrives. A server that waited for it without asking
    // would leave both sides waiting, and the three-second read would fail.
    connection.Write("POST /api/word-connect/auth/korvel HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                     "Expect: 100-continue\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n");
    const auto interim = connection.Read(seconds(3));
    ASSERT_TRUE(interim);
    EXPECT_EQ(interim->result_int(), 100);
    connection.Write(body);
    const auto reply = connection.Read();
    ASSERT_TRUE(reply);
    // No account was registered, so a 401 shows that the body was read and taken as credentials.
    EXPECT_EQ(reply->result_int(), 401);
}

TEST_P(HttpConnectionTest, ConnectionsBeyondTheLimitAreToldSoAndClosed)
{
    HttpLimits limits;
    limits.maxConnections = 2;
    RestartWith(limits);
    // The first two take both places merely by being open, without a request, which puts the third
    // over the cap.
    RawTlsConnection first = Connect();
    RawTlsConnection second = Connect();
    RawTlsConnection third = Connect();
    const auto refused = third.Send("GET", Progress);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result_int(), 503);
    EXPECT_EQ(Error(*refused), "Máy chủ đang quá tải. Vui lòng thử lại sau giây lát.");
    EXPECT_EQ((*refused)["Retry-After"], "5");
    EXPECT_TRUE(third.ClosedWithin(seconds(3)));
    // Turning the third away must not cost an accepted connection its place.
    const auto served = first.Send("GET", "/healthz");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->result_int(), 200);
}

TEST_P(HttpConnectionTest, OnlyTlsOneTwoAndUpWithEcdheAndAeadCiphersIsSpoken)
{
    // The test certificate's key is ECDSA; the client is told to accept anything the server would.
    for (const char* arguments : {"-tls1_1 -cipher DEFAULT:@SECLEVEL=0", "-tls1_2 -cipher ECDHE-ECDSA-AES128-SHA",
             "-tls1_2 -cipher ECDHE-ECDSA-AES256-SHA384", "-tls1_2 -cipher AES128-GCM-SHA256"}) {
        // With no input s_client ends right after the handshake, so its exit code tells whether
        // that succeeded. The refused cases are an old protocol version, two CBC ciphers and an
        // AEAD cipher without ECDHE.
        const std::string command = "openssl s_client -connect 127.0.0.1:" + std::to_string(server_->Port()) + " "
            + arguments + " </dev/null >/dev/null 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0) << arguments;
    }
    // These must succeed, which also shows that the failures above did not come from a missing
    // openssl.
    for (const char* arguments : {"-tls1_2 -cipher ECDHE-ECDSA-AES128-GCM-SHA256",
             "-tls1_2 -cipher ECDHE-ECDSA-CHACHA20-POLY1305", "-tls1_3"}) {
        const std::string command = "openssl s_client -connect 127.0.0.1:" + std::to_string(server_->Port()) + " "
            + arguments + " </dev/null >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, HttpConnectionTest, ::testing::Values(Backend::Sqlite), BackendCaseName);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
