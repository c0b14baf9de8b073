#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Korvel::AccountServer::Testing {

// One reply as the test sees it; `body` is null when the reply was not JSON.
struct ApiResponse {
    int status = 0;
    nlohmann::json body;
    httplib::Headers headers;
    std::string text;

    std::string Header(const std::string& name) const;
    std::string Error() const { return body.is_object() ? body.value("error", "") : ""; }
};

// A keep-alive HTTPS client that trusts only the test certificate. One per thread.
class ApiClient {
public:
    ApiClient(int port, const std::filesystem::path& caFile, std::string basePath = "/api/word-connect");

    // `path` below the base path. An empty token sends no Authorization header.
    ApiResponse Post(const std::string& path, const nlohmann::json& body, const std::string& token = {});
    ApiResponse Put(const std::string& path, const nlohmann::json& body, const std::string& token = {});
    ApiResponse Get(const std::string& path, const std::string& token = {});
    // Any method, any raw body, any absolute path.
    ApiResponse Send(const std::string& method, const std::string& absolutePath, const std::string& body,
        const std::string& token = {}, const std::string& contentType = "application/json");

    // Every later request says it was forwarded for `address` (X-Forwarded-For), as a reverse
    // proxy would; the server believes it only from a trusted proxy.
    void ForwardFor(std::string address) { forwardedFor_ = std::move(address); }

    // A new password account; fails the test unless it is created.
    nlohmann::json Register(const std::string& identifier, const std::string& password = "correct horse",
        const std::string& displayName = "Người chơi");

private:
    std::unique_ptr<httplib::SSLClient> client_;
    std::string basePath_;
    std::string forwardedFor_;
};

}  // namespace Korvel::AccountServer::Testing
