#pragma once

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <atomic>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>

namespace Korvel::AccountServer {

// The threads that do blocking work (database statements, password hashes) for the connections.
// A connection's coroutine hands its work over and is resumed on its own event loop when the
// work is done, so no socket ever waits for a thread; the work waits in a queue instead.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `work` on a worker thread; its result or exception comes back to the caller.
    template <typename Work>
    boost::asio::awaitable<std::invoke_result_t<Work&>> Run(Work work);

    std::size_t Size() const { return size_; }
    std::size_t Busy() const { return busy_; }
    // Waits until queued work is done and the threads have ended.
    void Join();

private:
    std::size_t size_;
    boost::asio::thread_pool pool_;
    std::atomic<std::size_t> busy_ = 0;
};

template <typename Work>
boost::asio::awaitable<std::invoke_result_t<Work&>> WorkerPool::Run(Work work)
{
    using Result = std::invoke_result_t<Work&>;
    constexpr bool nothing = std::is_void_v<Result>;
    std::optional<std::conditional_t<nothing, bool, Result>> result;
    std::exception_ptr failure;
    // The coroutine stays suspended until the handler runs, so the work may use its locals.
    co_await boost::asio::async_initiate<const boost::asio::use_awaitable_t<>, void()>(
        [&](auto handler) {
            auto resume = boost::asio::get_associated_executor(handler);
            boost::asio::post(pool_, [&, handler = std::move(handler), resume]() mutable {
                ++busy_;
                try {
                    if constexpr (nothing) {
                        work();
                        result.emplace(true);
                    } else {
                        result.emplace(work());
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                --busy_;
                boost::asio::post(resume, std::move(handler));
            });
        },
        boost::asio::use_awaitable);
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!nothing)
        co_return std::move(*result);
}

}  // namespace Korvel::AccountServer
