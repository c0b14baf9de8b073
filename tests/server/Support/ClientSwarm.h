#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::AccountServer::Testing {

// Thousands of TLS client connections to 127.0.0.1 on two threads of their own: idle keep-alive
// clients, or slowloris clients that send their headers a byte at a time. Closed when destroyed.
// The test process needs a descriptor limit above the number of connections (RaiseDescriptorLimit).
class ClientSwarm {
public:
    ClientSwarm(int port, const std::string& caFile);
    ~ClientSwarm();
    ClientSwarm(const ClientSwarm&) = delete;
    ClientSwarm& operator=(const ClientSwarm&) = delete;

    // Opens `count` connections that each send `request`, read the reply and then stay open and
    // quiet. Returns once every one is answered or failed: the number answered.
    int HoldIdle(int count, const std::string& request);
    // Opens `count` connections that send `prefix` and then `repeated` over and over, one byte per
    // `interval`, never finishing. Returns once every one has finished its handshake or failed:
    // the number that did.
    int StartTrickling(int count, const std::string& prefix, const std::string& repeated,
        std::chrono::milliseconds interval);
    // Connections the server has not closed (so far as the swarm has noticed).
    int Open() const { return open_; }
    // Of the connections the server has closed, how long the shortest-lived one lasted: an idle
    // one from its reply, a trickling one from its first byte. None while the server closed none.
    std::optional<std::chrono::steady_clock::duration> ShortestIdleLife() const;
    std::optional<std::chrono::steady_clock::duration> ShortestTrickleLife() const;

    // Raises this process's soft descriptor limit to its hard limit; returns the new limit.
    static std::size_t RaiseDescriptorLimit();

private:
    class Connection;
    using Report = std::function<void(bool ready)>;
    using Start = std::function<boost::asio::awaitable<void>(std::shared_ptr<Connection>, Report)>;

    // Runs `count` connection coroutines made by `start` and waits for them all to report.
    int Launch(int count, const Start& start);
    boost::asio::awaitable<bool> Connect(Connection& connection);
    boost::asio::awaitable<void> Idle(std::shared_ptr<Connection> connection, std::string request, Report report);
    boost::asio::awaitable<void> Trickle(std::shared_ptr<Connection> connection, std::string prefix,
        std::string repeated, std::chrono::milliseconds interval, Report report);

    using Life = std::optional<std::chrono::steady_clock::duration>;
    // The connection that began at `start` was closed by the server now.
    void Closed(Life& shortest, std::chrono::steady_clock::time_point start);

    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    const int port_;
    std::atomic<int> open_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Life shortestIdle_;
    Life shortestTrickle_;
    int ready_ = 0;
    int succeeded_ = 0;
    std::vector<std::thread> threads_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
};

}  // namespace Korvel::AccountServer::Testing
