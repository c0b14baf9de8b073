/*
 * Runs the account server on a thread of its own for as long as the object lives. Test options are
 * completed first, then the server is built, bound and run; destruction stops it and joins the
 * thread.
 */
#include "server/Support/TestServer.h"

namespace Korvel::AccountServer::Testing {
namespace {

ServerOptions Completed(ServerOptions options, const WebTestSupport::TestCertificates& certificate)
{
    // Port 0 lets the system pick a free port, which Bind() then returns.
    options.listen = ListenAddress{"127.0.0.1", 0};
    options.tlsCertificateFile = certificate.certificateFile;
    options.tlsKeyFile = certificate.keyFile;
    // Zero or empty means the test did not choose, so a default is filled in.
    if (options.threads == 0)
        options.threads = 8;
    if (options.ioThreads == 0)
        options.ioThreads = 2;
    if (options.assetsFolder.empty())
        options.assetsFolder = WORDCONNECT_SOURCE_DIR "/assets";
    return options;
}

}  // namespace

// Members are initialised in declaration order, which matters here: the log and its mutex exist
// before the server can call back, and Bind() returns the port before the thread enters Run().
TestServer::TestServer(ServerOptions options, const WebTestSupport::TestCertificates& certificate, AccountStore& store,
    GameServicesProvider* provider, const Clock& clock)
    : caFile_(certificate.caFile),
      server_(std::make_unique<AccountServer>(Completed(std::move(options), certificate), store, provider, clock,
          [this](std::string_view lines) { RecordAccessLog(lines); })),
      port_(server_->Bind()),
      thread_([this] { server_->Run(); })
{
}

TestServer::~TestServer()
{
    // Stop() has to come before join(), which waits for Run() to return.
    server_->Stop();
    thread_.join();
}

ApiClient TestServer::Client() const { return ApiClient(port_, caFile_); }

void TestServer::RecordAccessLog(std::string_view lines)
{
    // The server's log callback and the test may be on different threads, so both sides take this
    // lock.
    std::lock_guard lock(accessLogMutex_);
    accessLog_ += lines;
}

std::string TestServer::AccessLog() const
{
    std::lock_guard lock(accessLogMutex_);
    return accessLog_;
}

}  // namespace Korvel::AccountServer::Testing
