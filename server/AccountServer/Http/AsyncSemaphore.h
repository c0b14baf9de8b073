#pragma once

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace Korvel::AccountServer {

// A counting semaphore for coroutines: a waiter is suspended, not a thread blocked.
class AsyncSemaphore {
public:
    // Holds one unit from Acquire until destroyed.
    class Permit {
    public:
        explicit Permit(AsyncSemaphore* owner) : owner_(owner) {}
        Permit(Permit&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
        Permit(const Permit&) = delete;
        Permit& operator=(const Permit&) = delete;
        Permit& operator=(Permit&&) = delete;
        ~Permit()
        {
            if (owner_)
                owner_->Release();
        }

    private:
        AsyncSemaphore* owner_;
    };

    explicit AsyncSemaphore(std::size_t units) : units_(units), available_(units) {}

    // Resumes (on the caller's executor) once a unit is free.
    boost::asio::awaitable<Permit> Acquire();

    std::size_t Units() const { return units_; }
    std::size_t InUse() const;
    // Once the event loops have stopped for good: hands every waiter back to its loop unresumed,
    // so it ends with the loop instead of outliving it here.
    void AbandonWaiters();

private:
    struct Waiter {
        virtual ~Waiter() = default;
        virtual void Resume() = 0;
    };
    template <typename Handler>
    struct HandlerWaiter final : Waiter {
        explicit HandlerWaiter(Handler h) : handler(std::move(h)) {}
        void Resume() override
        {
            auto executor = boost::asio::get_associated_executor(handler);
            boost::asio::post(executor, std::move(handler));
        }
        Handler handler;
    };

    void Release();

    const std::size_t units_;
    mutable std::mutex mutex_;
    std::size_t available_;
    std::deque<std::unique_ptr<Waiter>> waiters_;
};

inline boost::asio::awaitable<AsyncSemaphore::Permit> AsyncSemaphore::Acquire()
{
    co_await boost::asio::async_initiate<const boost::asio::use_awaitable_t<>, void()>(
        [this](auto handler) {
            std::unique_lock lock(mutex_);
            if (available_ > 0) {
                --available_;
                lock.unlock();
                HandlerWaiter<decltype(handler)>(std::move(handler)).Resume();
                return;
            }
            waiters_.push_back(std::make_unique<HandlerWaiter<decltype(handler)>>(std::move(handler)));
        },
        boost::asio::use_awaitable);
    co_return Permit(this);
}

}  // namespace Korvel::AccountServer
