#pragma once

#include "AccountServer/Http/ClientAddress.h"
#include "AccountServer/Http/HttpConnection.h"
#include "AccountServer/Http/HttpLimits.h"
#include "AccountServer/Http/HttpService.h"
#include "AccountServer/Http/ServerMetrics.h"
#include "AccountServer/Http/TlsContext.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korvel::AccountServer {

// The HTTPS listener: one event loop per thread, connections handed out to the loops in turn,
// each connection a coroutine on its loop (HttpConnection). Blocking work is the service's
// business (it hands it to worker threads); the loops only wait for sockets and timers.
class HttpsServer {
public:
    struct Settings {
        std::string certificateFile;
        std::string keyFile;
        HttpLimits limits;
        std::vector<NetworkRange> trustedProxies;
        std::size_t loops = 1;
    };

    // Throws std::runtime_error when the certificate or key cannot be loaded.
    HttpsServer(Settings settings, HttpService& service, ServerMetrics& metrics);
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // Binds the address; returns the port (useful with port 0). Throws std::runtime_error.
    int Bind(const std::string& host, int port);
    // Serves until Stop, then finishes the requests in flight (within the stop deadline).
    void Run();
    // Safe from any thread, also before Run has started.
    void Stop();

private:
    using Loop = boost::asio::io_context;
    using Guard = boost::asio::executor_work_guard<Loop::executor_type>;

    boost::asio::awaitable<void> Accept();
    void Launch(boost::asio::ip::tcp::socket socket);
    void Forget(HttpConnection* connection, bool overloaded);
    template <typename Action>
    void ForEachConnection(Action action);
    void BeginStop();
    void Finish();

    Settings settings_;
    TlsContext tls_;
    ClientAddress clients_;
    ServerMetrics& metrics_;
    HttpConnection::Shared shared_;
    std::vector<std::unique_ptr<Loop>> loops_;
    std::vector<Guard> guards_;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::optional<boost::asio::steady_timer> stopTimer_;
    std::size_t nextLoop_ = 0;

    std::mutex mutex_;
    std::unordered_map<HttpConnection*, std::weak_ptr<HttpConnection>> connections_;
    std::size_t refusing_ = 0;
    bool stopping_ = false;
    std::atomic<bool> finished_ = false;
};

}  // namespace Korvel::AccountServer
