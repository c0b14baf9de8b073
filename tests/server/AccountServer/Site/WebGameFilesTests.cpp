/*
 * Checks how the server hands out a web build of the game under `/play/`: content types, caching,
 * and which files can be reached at all. The fixture writes a tiny build into a temporary folder
 * and restarts the server on it; the tests then change the folder under the running server and
 * look at what is served.
 */
#include "AccountServer/Site/WebGameFiles.h"
#include "server/Support/ServerFixture.h"

#include <httplib.h>

#include <fstream>
#include <stdexcept>

namespace Korvel::AccountServer::Testing {
namespace {

class WebGameFilesTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the code
        // below would run on a fixture that was never set up.
        if (IsSkipped())
            return;
        game_ = directory_.Path() / "web";
        std::filesystem::create_directories(game_);
        Write("index.html", "<!doctype html><title>game</title>");
        Write("wordconnect.js", "var Module;");
        // The length is given because the bytes begin with a zero; taken as a C string they would
        // be empty.
        Write("wordconnect.wasm", std::string("\0asm", 4));
        Write("wordconnect.data", "bytes");
        ServerOptions options;
        options.webGameFolder = game_.string();
        // Comes after the writes, since the server serves the files it finds in the folder when it
        // starts.
        Restart(options, &devProvider_);
    }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
        // statement, so the file is complete before the next request.
        std::ofstream(game_ / name, std::ios::binary) << bytes;
    }

    // A new connection for each request, checked against the test's own certificate. The result is
    // empty when no reply came, so test it before use.
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) const
    {
        httplib::SSLClient client("127.0.0.1", server_->Port());
        client.set_ca_cert_path(certificate_.caFile.c_str());
        client.enable_server_certificate_verification(true);
        return client.Get(path.c_str(), headers);
    }

    std::filesystem::path game_;
};

TEST_P(WebGameFilesTest, ServesTheBuildWithItsTypesAndRevalidation)
{
    const struct {
        const char* path;
        const char* type;
    } files[] = {
        {"/play/", "text/html; charset=utf-8"},
        {"/play/index.html", "text/html; charset=utf-8"},
        {"/play/wordconnect.js", "text/javascript; charset=utf-8"},
        {"/play/wordconnect.wasm", "application/wasm"},
        {"/play/wordconnect.data", "application/octet-stream"},
    };
    for (const auto& file : files) {
        const auto reply = Get(file.path);
        ASSERT_TRUE(reply) << file.path;
        EXPECT_EQ(reply->status, 200) << file.path;
        EXPECT_EQ(reply->get_header_value("Content-Type"), file.type) << file.path;
        EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-cache") << file.path;
        EXPECT_EQ(reply->get_header_value("X-Content-Type-Options"), "nosniff") << file.path;
        EXPECT_FALSE(reply->get_header_value("ETag").empty()) << file.path;
    }
    EXPECT_NE(Get("/play/")->get_header_value("Content-Security-Policy").find("script-src 'self' 'wasm-unsafe-eval'"),
        std::string::npos);
    EXPECT_EQ(Get("/play/wordconnect.wasm")->body, std::string("\0asm", 4));

    // Relative links are resolved against the last slash, so a page shown at `/play` would look
    // for its files at the root. The client does not follow redirects by itself, which is why the
    // 301 is seen here.
    const auto moved = Get("/play");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 301);
    EXPECT_EQ(moved->get_header_value("Location"), "/play/");
}

TEST_P(WebGameFilesTest, AnUnchangedFileIsNotSentAgainAndARebuiltOneIs)
{
    const std::string tag = Get("/play/wordconnect.js")->get_header_value("ETag");
    const auto unchanged = Get("/play/wordconnect.js", {{"If-None-Match", tag}});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 304);
    EXPECT_TRUE(unchanged->body.empty());

    // Replaced without a restart: the old tag must stop matching while the server runs.
    Write("wordconnect.js", "var Module = {rebuilt: true};");
    const auto rebuilt = Get("/play/wordconnect.js", {{"If-None-Match", tag}});
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->status, 200);
    EXPECT_EQ(rebuilt->body, "var Module = {rebuilt: true};");
    EXPECT_NE(rebuilt->get_header_value("ETag"), tag);
}

TEST_P(WebGameFilesTest, OnlyTheFilesOfTheFolderAtStartAreServed)
{
    Write("added-later.js", "later");
    // Besides the late file, two ways out of the folder, plain and with the dots encoded as `%2e`,
    // and the folder's own name, which is not part of the address.
    for (const char* path : {"/play/added-later.js", "/play/../accounts.db", "/play/%2e%2e/accounts.db", "/play/web/index.html"})
        EXPECT_EQ(Get(path)->status, 404) << path;
    // Known since the start but gone from the disk, which must give a plain 404.
    std::filesystem::remove(game_ / "wordconnect.data");
    EXPECT_EQ(Get("/play/wordconnect.data")->status, 404);
}

TEST(WebGameFilesFolderTest, AFolderWithoutThePageIsRefused)
{
    const TestSupport::TempFolder empty;
    // The first folder exists without an `index.html`, the second does not exist; both are refused
    // with the same exception, in the constructor, before anything is served.
    EXPECT_THROW(WebGameFiles(empty.Path()), std::invalid_argument);
    EXPECT_THROW(WebGameFiles(empty / "no-such-web-build"), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Backends, WebGameFilesTest, ::testing::Values(Backend::Sqlite), BackendCaseName);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
