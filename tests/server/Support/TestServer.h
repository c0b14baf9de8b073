#pragma once

#include "AccountServer/App/AccountServer.h"
#include "Support/TestCertificates.h"
#include "server/Support/ApiClient.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Korvel::AccountServer::Testing {

// The whole service in this process on 127.0.0.1 at a free port, over TLS with the test
// certificate; stopped (requests in flight finishing) when destroyed.
class TestServer {
public:
    // The options' listen address and certificate files are filled in here.
    TestServer(ServerOptions options, const TestSupport::TestCertificates& certificate, AccountStore& store,
        GameServicesProvider* provider, const Clock& clock);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }
    std::string SiteUrl() const { return server_->SiteUrl(); }
    const std::filesystem::path& CaFile() const { return caFile_; }
    ApiClient Client() const;
    // The access log so far (it is written a few times a second).
    std::string AccessLog() const;

private:
    void RecordAccessLog(std::string_view lines);

    std::filesystem::path caFile_;
    mutable std::mutex accessLogMutex_;
    std::string accessLog_;
    std::unique_ptr<AccountServer> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace Korvel::AccountServer::Testing
