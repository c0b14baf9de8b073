#pragma once

#include "Support/TestCertificates.h"

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace Korvel::AccountServer::Testing {

// A stand-in for the game-services provider over TLS on 127.0.0.1: an OAuth 2.0 token endpoint
// that exchanges exactly GoodCode for an access token, and a player endpoint that names the
// player of that token.
class FakeGameServices {
public:
    static constexpr const char* GoodCode = "4/good-server-code";
    static constexpr const char* ClientId = "client-id.test";
    static constexpr const char* ClientSecret = "client-secret-value";
    static constexpr const char* PlayerId = "g-1234567890";
    static constexpr const char* PlayerName = "Người chơi Play";

    explicit FakeGameServices(const TestSupport::TestCertificates& certificate);
    ~FakeGameServices();
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    std::string TokenEndpoint() const;
    std::string PlayerEndpoint() const;
    int TokenRequests() const { return tokenRequests_; }
    // Stops answering: the next exchange finds no provider.
    void Stop();

private:
    void Token(const httplib::Request& request, httplib::Response& response);
    void Player(const httplib::Request& request, httplib::Response& response) const;

    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> tokenRequests_ = 0;
};

}  // namespace Korvel::AccountServer::Testing
