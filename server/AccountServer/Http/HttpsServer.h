#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace Korvel::AccountServer {

// The TLS listener: cpp-httplib's server, tuned for many short keep-alive exchanges.
class HttpsServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Largest request body accepted; larger ones are answered 413.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;
    // An idle keep-alive connection is closed after this long. The pool holds one thread per
    // open connection, so this bounds how long idle clients keep threads from new ones; the game
    // calls at most every 10 s, while a browser or a load test reuses its connection at once.
    static constexpr time_t KeepAliveSeconds = 5;

    // Throws std::runtime_error when the certificate or key cannot be loaded.
    HttpsServer(const std::string& certificateFile, const std::string& keyFile, std::size_t threads);

    // `handler` answers every request; `fillError` gives a body to error replies that have none
    // (413, malformed requests).
    void Handle(Handler handler, Handler fillError);
    // Binds the address; returns the port (useful with port 0). Throws std::runtime_error.
    int Bind(const std::string& host, int port);
    // Serves until Stop; then lets the requests in flight finish before it returns.
    void Run();
    // Safe from any thread, also before Run has started.
    void Stop();

private:
    httplib::SSLServer server_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopRequested_ = false;
    std::atomic<bool> listenerDone_ = false;
};

}  // namespace Korvel::AccountServer
