/*
 * Runs the account service's login against servers that fail, and checks the status text and that
 * the guest's progress is untouched. The usual path is to start the app as a guest, complete two
 * levels, take a snapshot, log in, pump frames until the service is idle and compare. The snapshot
 * is shared through the fixture, so StartAsGuestWithProgress has to run before
 * ExpectNothingChanged. TlsTestServer supplies the canned replies; SilentListener stands for a
 * peer that accepts a connection and says nothing.
 */
#include "Progress/ProgressStore.h"
#include "Progress/Support/ProgressTestRecords.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Support/Pump.h"
#include "Support/SilentListener.h"
#include "Support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace AccountTests;
using namespace TestSupport;
using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressStore;

namespace {

constexpr const char* apiPath = "/api/word-connect";

// A guest with two finished levels tries to sign in against a server that fails.
class AccountFailureTest : public AccountTestHost {
protected:
    void StartAsGuestWithProgress(const std::string& apiBaseUrl)
    {
        StartApp(apiBaseUrl);
        ProgressStore::CompleteLevel(1, 1.0f);
        // One third has no exact float form, so a copy that was rounded on the way would not equal
        // the snapshot.
        ProgressStore::CompleteLevel(2, 1.0f / 3);
        before = ProgressStore::Snapshot();
    }

    void LoginAndWait()
    {
        service->Login("lan@example.com", "mat-khau-dai-1", false);
        // Login must leave the service busy before it returns; otherwise WaitUntilIdle could end
        // at once on a login that never began. A failed ASSERT leaves only this helper, and the
        // calling test goes on to its own checks.
        ASSERT_TRUE(service->Busy());
        WaitUntilIdle();
    }

    void ExpectNothingChanged() const
    {
        EXPECT_FALSE(service->Busy());
        EXPECT_FALSE(service->SignedIn());
        EXPECT_FALSE(service->HasToken());
        EXPECT_EQ(ProgressStore::ProfileId(), "guest");
        EXPECT_EQ(ProgressStore::Snapshot(), before);
    }

    ProgressData before;
};

// One row of the table: the reply is given as status code, body and, where needed, a content type;
// status is the exact line the player should see.
struct CannedFailure {
    const char* name;
    CannedReply reply;
    const char* status;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in its messages
// instead of raw bytes.
void PrintTo(const CannedFailure& failure, std::ostream* out) { *out << failure.name; }

// The fixture already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base a second time.
class AccountCannedFailureTest : public AccountFailureTest, public ::testing::WithParamInterface<CannedFailure> {};

TEST_P(AccountCannedFailureTest, LoginShowsTheStatusLineAndKeepsLocalProgress)
{
    // The handler ignores the request, so whatever path is asked for gets the row's reply.
    TlsTestServer server(certificates, [](const RecordedRequest&) { return GetParam().reply; });
    StartAsGuestWithProgress(server.baseUrl() + apiPath);

    LoginAndWait();

    EXPECT_EQ(service->Status(), GetParam().status);
    ExpectNothingChanged();
}

// An error reply shows its JSON error text after the prefix; with an empty or HTML body the status
// code takes that place, as in 500 and 502. The last two rows are valid JSON with code 200 but
// lack a token or carry the id "abc", and both are refused with the same line.
INSTANTIATE_TEST_SUITE_P(Replies, AccountCannedFailureTest,
    ::testing::Values(
        CannedFailure{"ServerErrorWithText", {500, R"({"error":"Máy chủ đang bảo trì."})"}, "Chưa hoàn tất: Máy chủ đang bảo trì."},
        CannedFailure{"ServerErrorWithEmptyBody", {500, ""}, "Chưa hoàn tất: 500"},
        CannedFailure{"ServerErrorWithHtml", {502, "<html>Bad gateway</html>", "text/html"}, "Chưa hoàn tất: 502"},
        // A 200 that is not JSON counts as no reply: the flow keeps its own progress text.
        CannedFailure{"NotJsonOnSuccess", {200, "<html>ok</html>", "text/html"}, "Đang đăng nhập…"},
        CannedFailure{"SessionWithoutToken", {200, R"({"profile":{"id":"6f1c2a52-9d7e-4b1e-8a53-0c9b1f2e3d4a","displayName":"Lan"},"progress":{"levels":[]}})"},
                      "Phản hồi đăng nhập không hợp lệ."},
        CannedFailure{"ProfileIdNotAGuid", {200, R"({"token":"t","profile":{"id":"abc","displayName":"Lan"},"progress":{"levels":[]}})"},
                      "Phản hồi đăng nhập không hợp lệ."}),
    [](const auto& info) { return std::string(info.param.name); });

// An endless body is cut off at the reply cap: the flow ends, local progress stays.
TEST_F(AccountFailureTest, AnEndlessReplyIsCutOffAndLocalProgressStays)
{
    TlsTestServer server(certificates, [](const RecordedRequest&) { return CannedReply{200, "{", "application/json", true}; });
    StartAsGuestWithProgress(server.baseUrl() + apiPath);

    LoginAndWait();

    EXPECT_EQ(service->Status(), "Phản hồi quá lớn. Tiến trình vẫn được lưu trên thiết bị.");
    ExpectNothingChanged();
}

TEST_F(AccountFailureTest, NoConnectionShowsTheOfflineLine)
{
    StartAsGuestWithProgress("https://127.0.0.1:" + std::to_string(SilentListener::ClosedPort()) + apiPath);

    LoginAndWait();

    EXPECT_EQ(service->Status(), "Mất kết nối. Tiến trình vẫn được lưu trên thiết bị.");
    ExpectNothingChanged();
}

TEST_F(AccountFailureTest, ServerThatNeverAnswersTimesOutAfterFifteenSeconds)
{
    SilentListener listener;
    StartAsGuestWithProgress("https://127.0.0.1:" + std::to_string(listener.port()) + apiPath);
    service->Login("lan@example.com", "mat-khau-dai-1", false);
    // Time is counted only once the connection exists, so the steps below run against a login in
    // flight.
    ASSERT_TRUE(PumpUntil(host, [&] { return listener.Connections() > 0; }));

    // After 14.5 seconds the login must still wait; one more second makes 15.5, so the limit falls
    // between the two checks.
    host.StepSeconds(14.5f, 0.5f);
    EXPECT_TRUE(service->Busy());
    host.StepSeconds(1.0f, 0.5f);

    EXPECT_EQ(service->Status(), "Mất kết nối. Tiến trình vẫn được lưu trên thiết bị.");
    ExpectNothingChanged();
}

TEST_F(AccountFailureTest, AddressesThatAreNotHttpsSendNothing)
{
    SilentListener listener;
    const std::string port = std::to_string(listener.port());
    // The explicit std::string wrappers give the braced list one element type, without which it
    // could not be deduced.
    for (const std::string& base : {"http://127.0.0.1:" + port + apiPath, std::string(apiPath), std::string()}) {
        SCOPED_TRACE(base);
        StartAsGuestWithProgress(base);

        // LoginAndWait does not fit here, since it requires the service to be busy after Login.
        service->Login("lan@example.com", "mat-khau-dai-1", false);
        host.StepFrames(3);

        EXPECT_EQ(service->Status(), "API cần địa chỉ HTTPS hợp lệ.");
        ExpectNothingChanged();
        RestartApp(base);  // fresh for the next address
    }
    EXPECT_EQ(listener.Connections(), 0);
}

TEST_F(AccountFailureTest, RequestsCarryTheProtocolHeadersAndBodyOnly)
{
    TlsTestServer server(certificates, [](const RecordedRequest&) { return CannedReply{500, ""}; });
    // The two extra slashes must vanish when the path is joined: the server should see
    // /api/word-connect/auth/korvel.
    StartAsGuestWithProgress(server.baseUrl() + apiPath + "//");

    LoginAndWait();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, std::string(apiPath) + "/auth/korvel");
    EXPECT_EQ(requests[0].Header("user-agent"), "KorvelWordConnect/1.0 (Unity; Android)");
    EXPECT_EQ(requests[0].Header("content-type"), "application/json");
    // Compared as text, so an added field or another field order fails too.
    EXPECT_EQ(requests[0].body, R"({"identifier":"lan@example.com","password":"mat-khau-dai-1"})");
    EXPECT_FALSE(requests[0].HasHeader("authorization"));  // signed out
}

TEST_F(AccountFailureTest, MissingCredentialsSendNothing)
{
    TlsTestServer server(certificates, [](const RecordedRequest&) { return CannedReply{500, ""}; });
    StartAsGuestWithProgress(server.baseUrl() + apiPath);

    // An identifier of only a space and a tab counts as missing, just like the empty password in
    // the second pair.
    for (const auto& [identifier, password] : {std::pair{" \t", "x"}, std::pair{"lan", ""}}) {
        service->Login(identifier, password, false);
        EXPECT_EQ(service->Status(), "Nhập tài khoản và mật khẩu Korvel.");
        EXPECT_FALSE(service->Busy());
    }
    host.StepFrames(3);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
