/*
 * Serves HTTPS from a background thread, keeps a copy of each GET, POST, PUT and DELETE request,
 * and answers with whatever the responder returns. The constructor registers the handlers, binds
 * the port, starts the thread and waits until the loop runs; the destructor stops the loop before
 * joining. Handlers and test code share the request list, so Handle and Requests lock the same
 * mutex.
 */
#include "Support/TlsTestServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <stdexcept>

namespace TestSupport {
namespace {

std::string Lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& lowerName) const
{
    auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

TlsTestServer::TlsTestServer(const TestCertificates& certificates, Responder responder)
    : server_(std::make_unique<httplib::SSLServer>(certificates.certificateFile.c_str(), certificates.keyFile.c_str())),
      responder_(std::move(responder))
{
    if (!server_->is_valid())
        throw std::runtime_error("test server: certificate not accepted");
    server_->set_keep_alive_max_count(1);  // every reply closes its connection, so stop() never waits
    auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        RecordedRequest request{in.method, in.path, {}, in.body};
        // A header sent twice keeps the value seen last.
        for (const auto& [name, value] : in.headers)
            request.headers[Lower(name)] = value;
        CannedReply reply;
        Handle(request, reply);
        out.status = reply.status;
        if (!reply.endless) {
            out.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        // An endless reply repeats one block of 65,536 bytes, made of spaces when the body is
        // empty. The provider holds its own copy because it still runs after this handler has
        // returned.
        const std::string chunk(64 * 1024, reply.body.empty() ? ' ' : reply.body[0]);
        out.set_chunked_content_provider(reply.contentType,
                                         [chunk](size_t, httplib::DataSink& sink) { return sink.write(chunk.data(), chunk.size()); });
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    // Binding before the thread starts makes the port known as soon as construction ends.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("test server: no port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until it runs, stop() would not reach the listening loop.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsTestServer::~TlsTestServer()
{
    server_->stop();
    thread_.join();
}

std::string TlsTestServer::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::vector<RecordedRequest> TlsTestServer::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void TlsTestServer::Handle(const RecordedRequest& request, CannedReply& reply)
{
    {
        // The lock ends before the responder runs, so a responder may call Requests() without
        // deadlocking.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    reply = responder_(request);
}

}  // namespace TestSupport
