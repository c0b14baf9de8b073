/*
 * Runs HTTPS exchanges against a local TLS server and checks what is sent, how error statuses,
 * oversized replies and failed connections are reported, and when a request stops counting as
 * active. Exchange sends a request and pumps the host until it is done, so its results are read
 * after completion. The timeout and abort tests use a SilentListener as the peer, and the abort
 * test hands its requests to a routine. The extra CA file is a static setting, which the fixture
 * sets before a test and clears after it.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Platform/WebRequest.h"
#include "Support/Pump.h"
#include "Support/SilentListener.h"
#include "Support/TempFolder.h"
#include "Support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace TestSupport;
using Platform::WebRequest;

namespace {

class Waiter : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(Waiter)
};

// The routine's own shared pointer keeps the request alive while it waits. Both out pointers are
// written after it resumes, so their targets must still exist then.
Engine::Routine SendAndNote(std::shared_ptr<WebRequest> request, long* status, bool* resumed)
{
    request->Send();
    co_await request;
    *status = request->responseCode();
    *resumed = true;
}

class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() { WebRequest::SetExtraCaFile(certificates.caFile); }
    // This body runs before the members are destroyed, so the setting no longer names a file in
    // the folder when the folder goes, and the next test does not inherit it.
    ~WebRequestTest() override { WebRequest::SetExtraCaFile({}); }

    std::shared_ptr<WebRequest> Exchange(std::shared_ptr<WebRequest> request)
    {
        request->Send();
        EXPECT_TRUE(PumpUntil(host, [&] { return request->isDone(); }));
        return request;
    }

    Engine::TestHost host;
    TempFolder folder;
    // Members are built in the order written: the certificates need the folder's path, and the
    // server needs the certificates.
    TestCertificates certificates = TestCertificates::Create(folder.Path());
    TlsTestServer server{certificates, [](const RecordedRequest& request) {
        if (request.path == "/fail")
            return CannedReply{500, R"({"error":"broken"})"};
        if (request.path == "/endless")
            return CannedReply{200, "x", "application/json", true};
        // Exactly the limit here and one byte more below: the two sides of the boundary.
        if (request.path == "/largest")
            return CannedReply{200, std::string(WebRequest::maxReplyBytes, 'y')};
        if (request.path == "/too-large")
            return CannedReply{200, std::string(WebRequest::maxReplyBytes + 1, 'z')};
        return CannedReply{201, "reply to " + request.method};
    }};
};

struct MethodCase {
    const char* method;
    bool withBody;
    const char* expectedContentLength;  // "" when the header must be absent
};

// GoogleTest finds PrintTo through its argument's type, so it has to stay in the same namespace as
// MethodCase.
void PrintTo(const MethodCase& c, std::ostream* out) { *out << c.method << (c.withBody ? " with body" : " without body"); }

class WebRequestMethodTest : public WebRequestTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(WebRequestMethodTest, SendsMethodHeadersAndExactlyTheGivenBody)
{
    const MethodCase c = GetParam();
    auto request = std::make_shared<WebRequest>(c.method, server.baseUrl() + "/echo?x=1");
    request->SetRequestHeader("User-Agent", "Tester/1.0");
    request->SetRequestHeader("Authorization", "Bearer abc");
    if (c.withBody) {
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetBody(R"({"a":"ắ"})");
    }
    Exchange(request);

    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->text(), std::string("reply to ") + c.method);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& seen = requests[0];
    EXPECT_EQ(seen.method, c.method);
    // The recorded path leaves out the query: "/echo?x=1" is seen as "/echo".
    EXPECT_EQ(seen.path, "/echo");
    EXPECT_EQ(seen.Header("user-agent"), "Tester/1.0");
    EXPECT_EQ(seen.Header("authorization"), "Bearer abc");
    EXPECT_EQ(seen.body, c.withBody ? R"({"a":"ắ"})" : "");
    EXPECT_EQ(seen.Header("content-type"), c.withBody ? "application/json" : "");
    EXPECT_EQ(seen.Header("content-length"), c.expectedContentLength);
}

// The length counts UTF-8 bytes, not characters: the JSON body has 9 characters, but its accented
// letter takes 3 bytes, so 8 + 3 = 11. A POST without a body still announces 0, while a GET sends
// no such header.
INSTANTIATE_TEST_SUITE_P(Methods, WebRequestMethodTest,
    ::testing::Values(MethodCase{"GET", false, ""}, MethodCase{"PUT", true, "11"}, MethodCase{"POST", true, "11"},
        MethodCase{"POST", false, "0"}));

// The server did answer, so the status and the body are kept, unlike a refused or broken-off
// exchange, which reports status 0.
TEST_F(WebRequestTest, ErrorStatusCompletesWithItsStatusAndText)
{
    auto request = Exchange(std::make_shared<WebRequest>("GET", server.baseUrl() + "/fail"));
    EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 500);
    EXPECT_EQ(request->text(), R"({"error":"broken"})");
}

// A reply is read up to 1 MiB; one byte more, or a body that never ends, breaks the exchange off
// with nothing of the body kept.
TEST_F(WebRequestTest, RepliesAreReadUpToOneMebibyte)
{
    auto largest = Exchange(std::make_shared<WebRequest>("GET", server.baseUrl() + "/largest"));
    EXPECT_EQ(largest->result(), WebRequest::Result::Success);
    EXPECT_EQ(largest->text().size(), WebRequest::maxReplyBytes);
    for (const char* path : {"/too-large", "/endless"}) {
        SCOPED_TRACE(path);
        auto request = Exchange(std::make_shared<WebRequest>("GET", server.baseUrl() + path));
        EXPECT_EQ(request->result(), WebRequest::Result::ReplyTooLarge);
        // The server's reply carried 200, but a reply that is broken off does not pass its status
        // on.
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_TRUE(request->text().empty());
        EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    }
}

TEST_F(WebRequestTest, CertificateOutsideTheTrustedAuthoritiesIsRefused)
{
    // Takes back the fixture's setting, so the test server's certificate no longer leads to an
    // accepted authority.
    WebRequest::SetExtraCaFile({});
    auto request = Exchange(std::make_shared<WebRequest>("GET", server.baseUrl() + "/"));
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    // The refusal comes during the TLS handshake, before an HTTP request could reach the server.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, NoConnectionCompletesWithStatusZero)
{
    auto request = Exchange(
        std::make_shared<WebRequest>("GET", "https://127.0.0.1:" + std::to_string(SilentListener::ClosedPort()) + "/"));
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, SilentServerTimesOutAfterFifteenSecondsOfRealTime)
{
    SilentListener silent;
    auto request = std::make_shared<WebRequest>("GET", "https://127.0.0.1:" + std::to_string(silent.port()) + "/");
    request->Send();
    // Once the listener has seen the connection, the timeout below is tested on a connected peer
    // and not on a connection still being made.
    ASSERT_TRUE(PumpUntil(host, [&] { return silent.Connections() > 0; }));
    host.AdvanceRealTime(WebRequest::timeoutSeconds - 0.1);
    // The timeout follows real time, which the host can advance without waiting; a step of zero
    // lets the request notice it while game time stands still. At timeoutSeconds - 0.1 the request
    // is still open, and the further 0.1 brings it to the limit.
    host.Step(0.0f);
    EXPECT_FALSE(request->isDone());

    host.AdvanceRealTime(0.1);
    host.Step(0.0f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, RoutineResumesAfterCompletionAndDestroyingARequestAbortsIt)
{
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<Waiter>();
    long status = -1;
    bool resumed = false;
    owner->StartRoutine(SendAndNote(std::make_shared<WebRequest>("GET", server.baseUrl() + "/"), &status, &resumed));
    ASSERT_TRUE(PumpUntil(host, [&] { return resumed; }));
    EXPECT_EQ(status, 201);

    SilentListener silent;
    owner->StartRoutine(SendAndNote(
        std::make_shared<WebRequest>("GET", "https://127.0.0.1:" + std::to_string(silent.port()) + "/"), &status, &resumed));
    // StartRoutine runs the routine up to its first wait, so the request is sent and counted
    // without a step in between.
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    // Destroying the owner ends its routine, whose frame holds the last pointer to the request.
    // Releasing that pointer aborts the exchange at once, so the count is already zero on the next
    // line.
    Engine::DestroyImmediate(owner->gameObject());
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

}  // namespace
