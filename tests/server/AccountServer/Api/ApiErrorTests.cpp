/*
 * Sends the API requests it must refuse and checks the status, the exact JSON error body and the
 * content type of each reply. The requests are rows of one table, and the first test runs them all
 * through one client and one registered account, then reads the progress and wallet back to show
 * that the refusals left no trace. Because the rows share that account, registration has to come
 * first. The second test breaks the database after signing in and expects a plain 500 whose body
 * is one general message.
 */
#include "server/Support/ProgressRecords.h"
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;

// One refused request and the reply it must get. The content type comes last and has a default, so
// a row names it only when the wrong type is what is being tested.
struct ErrorCase {
    const char* name;
    const char* method;
    const char* path;  // below the base path
    // Raw text rather than a json value, so that a row can send malformed JSON, a form body or
    // nothing.
    std::string body;
    bool signedIn;
    int status;
    std::string error;
    std::string contentType = "application/json";
};

// Takes any JSON as the levels, which lets a row pass the string "none" where a list belongs.
json Progress(const json& levels) { return {{"progress", {{"levels", levels}}}}; }
// The explicit json::array keeps the device wrapped in a list of one; plain braces could be read
// by nlohmann as another shape.
json WalletOf(const json& device) { return {{"wallet", {{"devices", json::array({device})}}}}; }

std::vector<ErrorCase> ErrorCases()
{
    // This is a well-formed login, so in the row that links without a token the 401 can only come
    // from the missing session.
    const json login = {{"identifier", "an"}, {"password", "correct horse"}};
    // Level 2 is completed while level 1 is absent, which the progress rules refuse with 422. The
    // same record sent as text/plain must get 415, showing that the content type is judged before
    // the record.
    const json skipped = json::array({{{"levelNumber", 2}, {"score", 1.0}, {"completed", true}}});
    // A stored record holds levels 1 to 60, so 61 is the first number out of range.
    const json outside = json::array({{{"levelNumber", 61}, {"score", 0}, {"completed", false}}});
    const std::string deviceId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // The length rows sit one past their limit: 255 characters against 254, 73 against 72, 51
    // against 50. The oversized body has 65 * 1024 = 66560 bytes of padding against a limit of
    // 65536. A value of the wrong type gets 400, while a readable value that breaks a rule gets
    // 422: 1.5 coins is a 400 and -5 coins a 422. The identifier " AN " must collide with the
    // registered "an" after trimming and case folding, hence 409.
    return {
        {"NotJson", "POST", "/auth/korvel", "{identifier:", false, 400, "Dữ liệu gửi lên không phải JSON hợp lệ."},
        {"NotAnObject", "POST", "/auth/korvel", "[1,2]", false, 400, "Dữ liệu gửi lên phải là một đối tượng JSON."},
        {"MissingPassword", "POST", "/auth/korvel", json({{"identifier", "an"}}).dump(), false, 400,
            "Thiếu trường password."},
        {"IdentifierNotText", "POST", "/auth/korvel", json({{"identifier", 7}, {"password", "x"}}).dump(), false, 400,
            "Trường identifier phải là chuỗi."},
        {"IdentifierTooLong", "POST", "/auth/korvel",
            json({{"identifier", std::string(255, 'a')}, {"password", "x"}}).dump(), false, 400,
            "Trường identifier dài quá 254 ký tự."},
        {"PasswordTooLong", "POST", "/auth/korvel",
            json({{"identifier", "an"}, {"password", std::string(73, 'p')}}).dump(), false, 400,
            "Trường password dài quá 72 ký tự."},
        {"ShortNewPassword", "POST", "/auth/register",
            json({{"identifier", "moi"}, {"password", "short"}, {"displayName", "Mới"}}).dump(), false, 400,
            "Trường password cần ít nhất 8 ký tự."},
        {"DisplayNameTooLong", "POST", "/auth/register",
            json({{"identifier", "moi"}, {"password", "long enough"}, {"displayName", std::string(51, 'n')}}).dump(),
            false, 400, "Trường displayName dài quá 50 ký tự."},
        {"EmptyCode", "POST", "/auth/google", json({{"code", ""}}).dump(), false, 400,
            "Trường code không được để trống."},
        {"ProgressMissing", "PUT", "/progress", "{}", true, 400, "Thiếu trường progress."},
        {"ProgressNotARecord", "PUT", "/progress", Progress("none").dump(), true, 400,
            "Trường progress không hợp lệ."},
        {"NoToken", "GET", "/progress", "", false, 401, "Phiên đăng nhập không hợp lệ hoặc đã hết hạn."},
        {"LinkWithoutToken", "POST", "/auth/link", login.dump(), false, 401,
            "Phiên đăng nhập không hợp lệ hoặc đã hết hạn."},
        {"BadDevCode", "POST", "/auth/google", json({{"code", "made-up"}}).dump(), false, 401,
            "Mã Google Play không hợp lệ hoặc đã hết hạn."},
        {"IdentifierTaken", "POST", "/auth/register",
            json({{"identifier", " AN "}, {"password", "another one"}, {"displayName", "An"}}).dump(), false, 409,
            "Tài khoản này đã tồn tại."},
        {"TooLarge", "PUT", "/progress", json({{"padding", std::string(65 * 1024, 'x')}}).dump(), true, 413,
            "Dữ liệu gửi lên vượt quá 64 KiB."},
        {"SkippedLevel", "PUT", "/progress", Progress(skipped).dump(), true, 422,
            "Tiến trình không hợp lệ (Skipped level)."},
        {"InvalidLevel", "PUT", "/progress", Progress(outside).dump(), true, 422,
            "Tiến trình không hợp lệ (Invalid level)."},
        {"LoginAsForm", "POST", "/auth/korvel", "identifier=an&password=x", false, 415,
            "Dữ liệu gửi lên phải có Content-Type: application/json.", "application/x-www-form-urlencoded"},
        {"UploadAsText", "PUT", "/progress", Progress(skipped).dump(), true, 415,
            "Dữ liệu gửi lên phải có Content-Type: application/json.", "text/plain"},
        {"WalletMissing", "PUT", "/wallet", "{}", true, 400, "Thiếu trường wallet."},
        {"WalletNotARecord", "PUT", "/wallet", json({{"wallet", {{"devices", "many"}}}}).dump(), true, 400,
            "Trường wallet không hợp lệ."},
        {"WalletNotAnObject", "PUT", "/wallet", json({{"wallet", 12}}).dump(), true, 400,
            "Trường wallet phải là một đối tượng JSON."},
        {"WalletWithoutToken", "GET", "/wallet", "", false, 401, "Phiên đăng nhập không hợp lệ hoặc đã hết hạn."},
        {"WalletUploadWithoutToken", "PUT", "/wallet", WalletOf({{"device", deviceId}, {"earned", 1}, {"spent", 0}}).dump(), false,
            401, "Phiên đăng nhập không hợp lệ hoặc đã hết hạn."},
        {"DeviceNotAGuid", "PUT", "/wallet", WalletOf({{"device", "phone"}, {"earned", 1}, {"spent", 0}}).dump(), true, 422,
            "Ví xu không hợp lệ (Invalid device)."},
        {"NegativeCoins", "PUT", "/wallet", WalletOf({{"device", deviceId}, {"earned", 1}, {"spent", -5}}).dump(), true, 422,
            "Ví xu không hợp lệ (Invalid device)."},
        {"FractionalCoins", "PUT", "/wallet", WalletOf({{"device", deviceId}, {"earned", 1.5}, {"spent", 0}}).dump(), true,
            400, "Trường wallet không hợp lệ."},
        {"UnknownPath", "GET", "/nothing-here", "", false, 404, "Không tìm thấy địa chỉ này."},
        {"WrongMethod", "DELETE", "/progress", "", true, 405, "Phương thức này không được hỗ trợ ở địa chỉ này."},
        {"WrongWalletMethod", "POST", "/wallet", "{}", true, 405, "Phương thức này không được hỗ trợ ở địa chỉ này."},
    };
}

class ApiErrorTest : public ServerFixture {};

TEST_P(ApiErrorTest, EveryRefusalHasItsStatusAndAJsonErrorText)
{
    ApiClient api = Client();
    // Besides giving the token for the signed-in rows, this creates the account that the row for a
    // taken identifier runs into.
    const std::string token = api.Register("an").at("token");
    for (const ErrorCase& c : ErrorCases()) {
        // All rows run in one test and a failed EXPECT doesn't stop the loop, so the row's name
        // has to be attached to each failure.
        SCOPED_TRACE(c.name);
        // Send takes the full path, the raw body and the content type, so the base path is added
        // here. Rows that are not signed in pass an empty token.
        const ApiResponse reply = api.Send(
            c.method, std::string("/api/word-connect") + c.path, c.body, c.signedIn ? token : "", c.contentType);
        EXPECT_EQ(reply.status, c.status) << reply.text;
        // Comparing the whole body means an extra field beside the error text fails the row too.
        EXPECT_EQ(reply.body, json({{"error", c.error}})) << reply.text;
        // A prefix check leaves room for a charset after the media type.
        EXPECT_TRUE(reply.Header("Content-Type").starts_with("application/json")) << reply.Header("Content-Type");
    }
    // None of the refused uploads changed the record or the wallet.
    EXPECT_EQ(api.Get("/progress", token).body.at("revision"), 0);
    // An account that has never stored coins has a wallet with an empty device list, not a missing
    // one.
    EXPECT_EQ(api.Get("/wallet", token).body.at("wallet"), json({{"devices", json::array()}}));
}

TEST_P(ApiErrorTest, ADatabaseFailureIs500WithoutDetails)
{
    ApiClient api = Client();
    const std::string token = api.Register("an").at("token");
    // The token was issued while the table still existed, so the next request carries a real token
    // and fails in the session lookup itself. A 401 here would mean that a database error was
    // taken for an unknown session.
    database_->Execute("DROP TABLE sessions");
    const ApiResponse reply = api.Get("/progress", token);
    EXPECT_EQ(reply.status, 500);
    // The exact match leaves no room for the database's own message or a table name in the reply.
    EXPECT_EQ(reply.body, json({{"error", "Lỗi máy chủ. Vui lòng thử lại sau."}})) << reply.text;
}

// TEST_P only describes the tests; this supplies the backends as parameters, and each test runs
// once for each of them.
INSTANTIATE_FOR_EVERY_BACKEND(ApiErrorTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
