#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace Korvel::AccountServer {

// A watchdog of one connection: calls `onExpiry` on the connection's event loop once the time
// set last has passed. Moving the time later costs no timer operation; the timer only wakes up
// at the old time and sleeps on. Use from the connection's event loop only.
class Deadline {
public:
    Deadline(boost::asio::any_io_executor executor, std::function<void()> onExpiry);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

    void ExpireAfter(std::chrono::steady_clock::duration wait);
    void Never();

private:
    // Shared with the timer's handler, which may run after the owner is gone.
    struct State {
        explicit State(boost::asio::any_io_executor executor) : timer(std::move(executor)) {}
        boost::asio::steady_timer timer;
        std::chrono::steady_clock::time_point expiry = std::chrono::steady_clock::time_point::max();
        std::function<void()> onExpiry;
        bool waiting = false;
        unsigned generation = 0;
    };

    static void Arm(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace Korvel::AccountServer
