/*
 * Accepts TLS clients on loop 0 and runs each connection as a coroutine on one of the loops.
 * Accept hands a socket to Launch, which registers the connection and spawns it, and Forget takes
 * it out again when its coroutine ends. The acceptor, the stop timer and the choice of the next
 * loop are used on loop 0, while the connection table and its counters are shared between loops
 * under the mutex. Bind must come before Run. Stopping goes from BeginStop to Finish, at the
 * latest when the deadline and a short grace have passed.
 */
#include "AccountServer/Http/HttpsServer.h"

#include "Engine/Core/Log.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace Korvel::AccountServer {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Connections past the limit that are being told so (503) at one time; beyond these a
// connection is closed at once, so a flood cannot make the refusals themselves a burden.
constexpr std::size_t MaxRefusing = 256;
// After the stop deadline has cut every connection, their coroutines get this long to end.
constexpr auto FinalGrace = std::chrono::seconds(1);
// When the process is out of descriptors, accepting pauses this long instead of spinning.
constexpr auto AcceptPause = std::chrono::milliseconds(100);

}  // namespace

// shared_ is built from tls_ and clients_, so both must stay declared before it in the class.
HttpsServer::HttpsServer(Settings settings, HttpService& service, ServerMetrics& metrics)
    : settings_(std::move(settings)),
      tls_(settings_.certificateFile, settings_.keyFile),
      clients_(settings_.trustedProxies),
      metrics_(metrics),
      shared_{tls_.Native(), settings_.limits, service, clients_}
{
    // A write to a client that has gone must fail with EPIPE, not end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // There is at least one loop even when the setting is 0. The work guard keeps a loop's run()
    // from returning while it has no connection.
    for (std::size_t i = 0; i < std::max<std::size_t>(1, settings_.loops); ++i) {
        loops_.push_back(std::make_unique<Loop>(1));
        guards_.push_back(asio::make_work_guard(*loops_.back()));
    }
    acceptor_.emplace(*loops_.front());
    stopTimer_.emplace(*loops_.front());
}

HttpsServer::~HttpsServer()
{
    // Whatever still waits on a loop goes with it, before the acceptor and timer of loop 0.
    acceptor_.reset();
    stopTimer_.reset();
    guards_.clear();
    // Destroying a loop destroys the coroutines still suspended on it. Doing that here, while
    // mutex_ and connections_ exist, matters because those are declared after loops_ and would
    // otherwise be destroyed first.
    for (auto& loop : loops_)
        loop.reset();
}

// Apart from "localhost" the host must be a numeric address; no name is looked up, and a name ends
// in the runtime_error below.
int HttpsServer::Bind(const std::string& host, int port)
{
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host),
            static_cast<unsigned short>(port));
        acceptor_->open(endpoint.protocol());
        // SO_REUSEADDR only: a second server on the same port must fail instead of sharing it.
        acceptor_->set_option(tcp::acceptor::reuse_address(true));
        acceptor_->bind(endpoint);
        acceptor_->listen(asio::socket_base::max_listen_connections);
        return acceptor_->local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " + error.what());
    }
}

// The calling thread runs loop 0 and each further loop gets a thread of its own. It returns once
// Finish has stopped all loops.
void HttpsServer::Run()
{
    asio::co_spawn(*loops_.front(), Accept(), asio::detached);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < loops_.size(); ++i)
        threads.emplace_back([loop = loops_[i].get()] { loop->run(); });
    loops_.front()->run();
    for (auto& thread : threads)
        thread.join();
}

// Posting moves the work to loop 0, where the acceptor and timer are used; before Run it simply
// waits in the queue.
void HttpsServer::Stop()
{
    asio::post(*loops_.front(), [this] { BeginStop(); });
}

asio::awaitable<void> HttpsServer::Accept()
{
    while (acceptor_->is_open()) {
        Loop& target = *loops_[nextLoop_];
        nextLoop_ = (nextLoop_ + 1) % loops_.size();
        // The new socket is bound to the target loop, although the accept itself is awaited on
        // loop 0.
        auto [error, socket] = co_await acceptor_->async_accept(target, asio::as_tuple(asio::use_awaitable));
        // The second test catches an accept that succeeded just before BeginStop closed the
        // acceptor; its socket is dropped.
        if (error == asio::error::operation_aborted || !acceptor_->is_open())
            break;
        if (error) {
            if (error == asio::error::no_descriptors)
                Engine::Log::Warning("out of file descriptors: not accepting for a moment");
            asio::steady_timer pause(*loops_.front(), AcceptPause);
            co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
            continue;
        }
        Launch(std::move(socket));
    }
}

void HttpsServer::Launch(tcp::socket socket)
{
    boost::system::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error)
        return;  // gone already
    socket.set_option(tcp::no_delay(true), error);
    bool overloaded = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        // Refused connections are in the table too but do not use up the limit: with a limit of
        // 1000, 1010 entries and 10 of them refusing, 1000 are being served and the next one is
        // overloaded.
        overloaded = connections_.size() - refusing_ >= settings_.limits.maxConnections;
        if (overloaded && refusing_ >= MaxRefusing)
            return;
    }
    std::shared_ptr<HttpConnection> connection;
    try {
        connection = std::make_shared<HttpConnection>(std::move(socket), peer.address().to_string(), shared_, overloaded);
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("cannot set up a connection: ") + failure.what());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Registered before the coroutine is spawned, because it may end on another thread at once
        // and Forget must find the entry. The table holds only a weak reference.
        connections_.emplace(connection.get(), connection);
        refusing_ += overloaded ? 1 : 0;
    }
    if (!overloaded)
        metrics_.ConnectionOpened();
    HttpConnection* key = connection.get();
    // The completion handler owns the connection until Forget has erased its key, so no new
    // connection can get the same address while the old entry is still there.
    asio::co_spawn(connection->Executor(), connection->Run(),
        [this, key, overloaded, connection](std::exception_ptr failure) {
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& error) {
                    Engine::Log::Error(std::string("connection failed: ") + error.what());
                }
            }
            Forget(key, overloaded);
        });
}

void HttpsServer::Forget(HttpConnection* connection, bool overloaded)
{
    if (!overloaded)
        metrics_.ConnectionClosed();
    bool last = false;
    {
        std::lock_guard lock(mutex_);
        connections_.erase(connection);
        refusing_ -= overloaded ? 1 : 0;
        // Once stopping, whichever connection empties the table triggers Finish, posted to loop 0
        // because that is where the stop timer lives.
        last = stopping_ && connections_.empty();
    }
    if (last)
        asio::post(*loops_.front(), [this] { Finish(); });
}

template <typename Action>
void HttpsServer::ForEachConnection(Action action)
{
    std::vector<std::shared_ptr<HttpConnection>> open;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [key, connection] : connections_)
            if (auto alive = connection.lock())
                open.push_back(std::move(alive));
    }
    // The action is posted, not called, so that it runs on the connection's own executor; the
    // captured pointer keeps the connection alive until then.
    for (auto& connection : open)
        asio::post(connection->Executor(), [connection, action] { action(*connection); });
}

void HttpsServer::BeginStop()
{
    bool idle = false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        // Read under the lock that sets stopping_: the last connection is either already gone
        // here, or its Forget sees stopping_ and posts Finish.
        idle = connections_.empty();
    }
    boost::system::error_code ignored;
    acceptor_->close(ignored);
    if (idle) {
        Finish();
        return;
    }
    ForEachConnection([](HttpConnection& connection) { connection.BeginStop(); });
    stopTimer_->expires_after(settings_.limits.stop);
    stopTimer_->async_wait([this](const boost::system::error_code& error) {
        // Finish cancels the timer, which arrives here as an error; finished_ covers a handler
        // that was already queued by then.
        if (error || finished_)
            return;
        Engine::Log::Warning("stop deadline passed: closing the connections still open");
        ForEachConnection([](HttpConnection& connection) { connection.ForceClose(); });
        stopTimer_->expires_after(FinalGrace);
        stopTimer_->async_wait([this](const boost::system::error_code& error) {
            if (!error)
                Finish();
        });
    });
}

void HttpsServer::Finish()
{
    // The last Forget and the grace timer can both lead here; only the first call does the work.
    if (finished_.exchange(true))
        return;
    stopTimer_->cancel();
    for (auto& guard : guards_)
        guard.reset();
    // stop() makes run() return without waiting for pending handlers; what is left goes with the
    // loops in the destructor.
    for (auto& loop : loops_)
        loop->stop();
}

}  // namespace Korvel::AccountServer
