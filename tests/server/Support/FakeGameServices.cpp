/*
 * Serves the two steps of an OAuth code exchange over HTTPS, on a loopback port the system picks.
 * Token trades the good code for one fixed access token, and Player names the player to a request
 * that bears this token. Handlers run on the HTTP server's threads while the test reads the
 * request count, hence the atomic.
 */
#include "server/Support/FakeGameServices.h"

#include <nlohmann/json.hpp>

namespace Korvel::AccountServer::Testing {
namespace {

constexpr const char* AccessToken = "fake-access-token";

void Json(httplib::Response& response, int status, const nlohmann::json& body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

FakeGameServices::FakeGameServices(const TestSupport::TestCertificates& certificate)
    : server_(certificate.certificateFile.c_str(), certificate.keyFile.c_str())
{
    server_.Post("/token", [this](const httplib::Request& request, httplib::Response& response) { Token(request, response); });
    server_.Get("/player", [this](const httplib::Request& request, httplib::Response& response) { Player(request, response); });
    // Binding before the thread starts settles the port, so the endpoint addresses are right as
    // soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits for the accept loop, so that a Stop() straight after construction finds a running
    // server to stop.
    while (!server_.is_running())
        std::this_thread::yield();
}

FakeGameServices::~FakeGameServices() { Stop(); }

void FakeGameServices::Stop()
{
    // After the first Stop the thread is no longer joinable, which lets the destructor call this
    // again without effect.
    if (!thread_.joinable())
        return;
    server_.stop();
    thread_.join();
}

std::string FakeGameServices::TokenEndpoint() const { return "https://127.0.0.1:" + std::to_string(port_) + "/token"; }

std::string FakeGameServices::PlayerEndpoint() const
{
    return "https://127.0.0.1:" + std::to_string(port_) + "/player";
}

void FakeGameServices::Token(const httplib::Request& request, httplib::Response& response)
{
    // Counted before the checks, so refused exchanges count as well.
    ++tokenRequests_;
    const bool client = request.get_param_value("client_id") == ClientId
        && request.get_param_value("client_secret") == ClientSecret;
    // An absent parameter reads as an empty string and is refused like a wrong one.
    if (request.get_param_value("grant_type") != "authorization_code" || !client) {
        Json(response, 401, {{"error", "invalid_client"}});
        return;
    }
    if (request.get_param_value("code") != GoodCode) {
        Json(response, 400, {{"error", "invalid_grant"}});
        return;
    }
    Json(response, 200, {{"access_token", AccessToken}, {"token_type", "Bearer"}, {"expires_in", 3600}});
}

void FakeGameServices::Player(const httplib::Request& request, httplib::Response& response) const
{
    if (request.get_header_value("Authorization") != std::string("Bearer ") + AccessToken) {
        Json(response, 401, {{"error", "invalid_token"}});
        return;
    }
    Json(response, 200, {{"playerId", PlayerId}, {"displayName", PlayerName}});
}

}  // namespace Korvel::AccountServer::Testing
