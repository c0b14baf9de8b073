#include "AccountServer/Http/HttpsServer.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace Korvel::AccountServer {
namespace {

// A connection may send this many requests before it is closed; high, so a busy client is not
// made to repeat the TLS handshake every few requests.
constexpr std::size_t KeepAliveMaxRequests = 100000;
constexpr time_t ReadTimeoutSeconds = 5;
constexpr time_t WriteTimeoutSeconds = 5;

// SO_REUSEADDR only: a second server on the same port must fail instead of sharing it.
void ListenSocketOptions(socket_t socket)
{
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

HttpsServer::HttpsServer(const std::string& certificateFile, const std::string& keyFile, std::size_t threads)
    : server_(certificateFile.c_str(), keyFile.c_str())
{
    // TLS writes to a client that has gone must fail with EPIPE, not end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    if (!server_.is_valid())
        throw std::runtime_error("cannot load the TLS certificate " + certificateFile + " or its key " + keyFile);
    SSL_CTX_set_min_proto_version(server_.ssl_context(), TLS1_2_VERSION);
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server_.set_tcp_nodelay(true);
    server_.set_socket_options(&ListenSocketOptions);
    server_.set_keep_alive_max_count(KeepAliveMaxRequests);
    server_.set_keep_alive_timeout(KeepAliveSeconds);
    server_.set_read_timeout(ReadTimeoutSeconds);
    server_.set_write_timeout(WriteTimeoutSeconds);
    server_.set_payload_max_length(MaxBodyBytes);
}

void HttpsServer::Handle(Handler handler, Handler fillError)
{
    constexpr const char* everyPath = ".*";
    server_.Get(everyPath, handler);
    server_.Post(everyPath, handler);
    server_.Put(everyPath, handler);
    server_.Patch(everyPath, handler);
    server_.Delete(everyPath, handler);
    server_.Options(everyPath, handler);
    server_.set_error_handler(httplib::Server::HandlerWithResponse(
        [fillError](const httplib::Request& request, httplib::Response& response) {
            if (!response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            fillError(request, response);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

int HttpsServer::Bind(const std::string& host, int port)
{
    const int bound = port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    return bound;
}

void HttpsServer::Run()
{
    std::thread listener([this] {
        server_.listen_after_bind();
        listenerDone_ = true;
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    });
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopRequested_ || listenerDone_; });
    }
    // A stop that came before the listener was running would be lost; wait for it to run.
    while (!listenerDone_ && !server_.is_running())
        std::this_thread::yield();
    if (!listenerDone_)
        server_.stop();
    listener.join();
}

void HttpsServer::Stop()
{
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    changed_.notify_all();
}

}  // namespace Korvel::AccountServer
