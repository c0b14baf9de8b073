/*
 * Holds many TLS client connections open as coroutines on one io_context that two threads run.
 * Launch starts one coroutine per connection and blocks its caller until all have called their
 * report, once apiece; after a successful report, Idle and Trickle live on in the background until
 * their read or write ends. They then record how long the connection lasted through Closed. The
 * counters of a launch and the shortest lives are guarded by mutex_, whereas open_ is atomic
 * because the coroutines change it without the lock.
 */
#include "server/Support/ClientSwarm.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <sys/resource.h>

#include <memory>

namespace Korvel::AccountServer::Testing {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Handshakes in progress at once; more would overflow the server's listen backlog for nothing.
constexpr int HandshakesAtOnce = 128;

// Makes an awaited operation return its error code in a tuple instead of throwing. An exception
// would leave a coroutine before its report, and Launch would then wait for ever.
constexpr auto Token = asio::as_tuple(asio::use_awaitable);

}  // namespace

// Held by shared_ptr in the coroutine's own parameters, so the socket lives as long as the
// coroutine and closes when that ends.
class ClientSwarm::Connection {
public:
    Connection(asio::io_context& io, asio::ssl::context& tls) : stream(io, tls) {}
    asio::ssl::stream<tcp::socket> stream;
};

ClientSwarm::ClientSwarm(int port, const std::string& caFile)
    : tls_(asio::ssl::context::tls_client), port_(port), guard_(asio::make_work_guard(io_))
{
    tls_.load_verify_file(caFile);
    // Streams made from this context inherit the mode, so a handshake fails when the server's
    // certificate does not chain to `caFile`.
    tls_.set_verify_mode(asio::ssl::verify_peer);
    // The work guard keeps run() from returning while there is nothing to do, so the threads can
    // start before the first launch.
    for (int i = 0; i < 2; ++i)
        threads_.emplace_back([this] { io_.run(); });
}

ClientSwarm::~ClientSwarm()
{
    // stop() makes run() return without waiting for connections that are still open. The threads
    // must be joined before the members they use go away; coroutines still suspended are destroyed
    // with io_ and never reach Closed.
    guard_.reset();
    io_.stop();
    for (auto& thread : threads_)
        thread.join();
}

std::size_t ClientSwarm::RaiseDescriptorLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A process may raise its soft limit as far as the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back so that the result is the limit in force, even if setrlimit refused the change.
    getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<std::size_t>(limit.rlim_cur);
}

// The counters belong to one launch at a time. Because this waits for all reports, no late one
// from an earlier launch can be counted in the next.
int ClientSwarm::Launch(int count, const Start& start)
{
    {
        std::lock_guard lock(mutex_);
        ready_ = 0;
        succeeded_ = 0;
    }
    // Runs on an io_ thread and wakes the launching thread, which may be waiting for a free
    // handshake slot or for the last report.
    const Report report = [this](bool success) {
        std::lock_guard lock(mutex_);
        ++ready_;
        succeeded_ += success ? 1 : 0;
        changed_.notify_all();
    };
    for (int launched = 0; launched < count; ++launched) {
        {
            std::unique_lock lock(mutex_);
            // With 200 connections, the first 128 start without waiting (127 - 0 < 128). The next
            // has launched == 128 and waits for one report, which makes it 128 - 1 = 127. A
            // failure frees a slot just as a success does.
            changed_.wait(lock, [&] { return launched - ready_ < HandshakesAtOnce; });
        }
        asio::co_spawn(io_, start(std::make_shared<Connection>(io_, tls_), report), asio::detached);
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_ == count; });
    return succeeded_;
}

asio::awaitable<bool> ClientSwarm::Connect(Connection& connection)
{
    const tcp::endpoint server(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_));
    // The TCP connection is made on the socket beneath the TLS stream; the handshake can begin
    // only when that is up. Both results are error codes, which are true on failure.
    const auto [connected] = co_await connection.stream.next_layer().async_connect(server, Token);
    if (connected)
        co_return false;
    const auto [shaken] = co_await connection.stream.async_handshake(asio::ssl::stream_base::client, Token);
    co_return !shaken;
}

int ClientSwarm::HoldIdle(int count, const std::string& request)
{
    // The lambda is not a coroutine itself. It hands copies to Idle, whose frame owns them,
    // because Idle goes on running after Launch has returned and the lambda is gone.
    return Launch(count, [this, request](std::shared_ptr<Connection> connection, Report report) {
        return Idle(std::move(connection), request, std::move(report));
    });
}

asio::awaitable<void> ClientSwarm::Idle(std::shared_ptr<Connection> connection, std::string request, Report report)
{
    auto& stream = connection->stream;
    if (!co_await Connect(*connection)) {
        report(false);
        co_return;
    }
    const auto [written, sent] = co_await asio::async_write(stream, asio::buffer(request), Token);
    boost::beast::flat_buffer buffer;
    boost::beast::http::response<boost::beast::http::string_body> response;
    // A failed write skips the read. The status is not looked at, so an error reply counts as
    // answered too.
    const bool answered = !written && !std::get<0>(co_await boost::beast::http::async_read(stream, buffer, response, Token));
    report(answered);
    if (!answered)
        co_return;
    ++open_;
    const auto start = std::chrono::steady_clock::now();
    char byte = 0;
    co_await stream.async_read_some(asio::buffer(&byte, 1), Token);  // until the server closes it
    --open_;
    Closed(shortestIdle_, start);
}

int ClientSwarm::StartTrickling(int count, const std::string& prefix, const std::string& repeated,
    std::chrono::milliseconds interval)
{
    return Launch(count, [this, prefix, repeated, interval](std::shared_ptr<Connection> connection, Report report) {
        return Trickle(std::move(connection), prefix, repeated, interval, std::move(report));
    });
}

asio::awaitable<void> ClientSwarm::Trickle(std::shared_ptr<Connection> connection, std::string prefix,
    std::string repeated, std::chrono::milliseconds interval, Report report)
{
    auto& stream = connection->stream;
    const bool connected = co_await Connect(*connection);
    // Reported before the first byte is sent: the request never ends, so there is no reply to wait
    // for.
    report(connected);
    if (!connected)
        co_return;
    ++open_;
    const auto start = std::chrono::steady_clock::now();
    asio::steady_timer timer(stream.get_executor());
    for (std::size_t sent = 0;; ++sent) {
        // With prefix "AB" and repeated "xyz" this sends A, B, x, y, z, x and so on: at sent == 5
        // the index is (5 - 2) % 3 = 0. `repeated` must not be empty, as its size is the divisor.
        const char byte = sent < prefix.size() ? prefix[sent] : repeated[(sent - prefix.size()) % repeated.size()];
        const auto [written, size] = co_await asio::async_write(stream, asio::buffer(&byte, 1), Token);
        // A write may still succeed just after the peer has closed, so the close can be noticed an
        // interval or so late and the recorded life be that much longer.
        if (written)
            break;
        timer.expires_after(interval);
        co_await timer.async_wait(Token);
    }
    --open_;
    Closed(shortestTrickle_, start);
}

// Takes the lock because connections can end on both threads at once. Lives of 5 s, 3 s and 4 s
// leave 3 s; the first one is stored whatever its length.
void ClientSwarm::Closed(Life& shortest, std::chrono::steady_clock::time_point start)
{
    const auto life = std::chrono::steady_clock::now() - start;
    std::lock_guard lock(mutex_);
    if (!shortest || life < *shortest)
        shortest = life;
}

std::optional<std::chrono::steady_clock::duration> ClientSwarm::ShortestIdleLife() const
{
    std::lock_guard lock(mutex_);
    return shortestIdle_;
}

std::optional<std::chrono::steady_clock::duration> ClientSwarm::ShortestTrickleLife() const
{
    std::lock_guard lock(mutex_);
    return shortestTrickle_;
}

}  // namespace Korvel::AccountServer::Testing
