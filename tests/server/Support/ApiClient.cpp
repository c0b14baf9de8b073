/*
 * Sends the tests' HTTPS requests to a server on the local machine and turns replies into plain
 * values. Post, Put and Get add the base path and pass on to Send, which builds the headers,
 * performs the request and parses the body. A connection failure is thrown, while an HTTP error
 * status is returned like any other reply.
 */
#include "server/Support/ApiClient.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Korvel::AccountServer::Testing {

// Gives an empty string for a missing header, which looks the same as a header with an empty
// value.
std::string ApiResponse::Header(const std::string& name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

ApiClient::ApiClient(int port, const std::filesystem::path& caFile, std::string basePath)
    : client_(std::make_unique<httplib::SSLClient>("127.0.0.1", port)), basePath_(std::move(basePath))
{
    client_->set_ca_cert_path(caFile.c_str());
    // Verification stays on, so a server presenting a certificate not backed by the test's CA file
    // gets no request through.
    client_->enable_server_certificate_verification(true);
    client_->set_keep_alive(true);
    client_->set_read_timeout(30, 0);
}

ApiResponse ApiClient::Post(const std::string& path, const nlohmann::json& body, const std::string& token)
{
    return Send("POST", basePath_ + path, body.dump(), token);
}

ApiResponse ApiClient::Put(const std::string& path, const nlohmann::json& body, const std::string& token)
{
    return Send("PUT", basePath_ + path, body.dump(), token);
}

ApiResponse ApiClient::Get(const std::string& path, const std::string& token)
{
    return Send("GET", basePath_ + path, "", token);
}

// Uses the path exactly as given, without the base path, and so reaches addresses outside the API.
ApiResponse ApiClient::Send(const std::string& method, const std::string& absolutePath, const std::string& body,
    const std::string& token, const std::string& contentType)
{
    httplib::Request request;
    request.method = method;
    request.path = absolutePath;
    if (!token.empty())
        request.headers.emplace("Authorization", "Bearer " + token);
    if (!forwardedFor_.empty())
        request.headers.emplace("X-Forwarded-For", forwardedFor_);
    // The content type goes along only with a body, so a GET carries none.
    if (!body.empty()) {
        request.body = body;
        request.headers.emplace("Content-Type", contentType);
    }
    const httplib::Result result = client_->send(request);
    // Throws when no reply arrived at all, which is how the uploads of the SIGKILL test learn that
    // the server is gone.
    if (!result)
        throw std::runtime_error(method + " " + absolutePath + ": no reply (" + httplib::to_string(result.error()) + ")");
    ApiResponse response;
    response.status = result->status;
    response.headers = result->headers;
    response.text = result->body;
    // The false turns off parse exceptions: text that is not JSON yields a discarded value,
    // replaced by null below, while the raw text stays available.
    response.body = nlohmann::json::parse(result->body, nullptr, false);
    if (response.body.is_discarded())
        response.body = nullptr;
    return response;
}

nlohmann::json ApiClient::Register(const std::string& identifier, const std::string& password,
    const std::string& displayName)
{
    const ApiResponse reply =
        Post("/auth/register", {{"identifier", identifier}, {"password", password}, {"displayName", displayName}});
    // Does not stop the test: the body is returned even after a failure, and a caller's
    // at(\"token\") then throws if the reply has no token.
    EXPECT_EQ(reply.status, 201) << reply.text;
    return reply.body;
}

}  // namespace Korvel::AccountServer::Testing
