#pragma once

#include "Support/TestCertificates.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace TestSupport {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    bool HasHeader(const std::string& lowerName) const { return headers.count(lowerName) > 0; }
    std::string Header(const std::string& lowerName) const;
};

struct CannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // A body that never ends: chunks of `body`'s first byte until the client goes away.
    bool endless = false;
};

// An HTTPS server on 127.0.0.1 (a free port) that records every request and answers each with
// what the responder returns. Runs on its own thread until destroyed.
class TlsTestServer {
public:
    using Responder = std::function<CannedReply(const RecordedRequest&)>;

    TlsTestServer(const TestCertificates& certificates, Responder responder);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;
    std::vector<RecordedRequest> Requests() const;

private:
    void Handle(const RecordedRequest& request, CannedReply& reply);

    std::unique_ptr<httplib::SSLServer> server_;
    Responder responder_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace TestSupport
