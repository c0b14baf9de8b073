#pragma once

#include "AccountServer/Http/AccessLog.h"
#include "AccountServer/Http/AsyncSemaphore.h"
#include "AccountServer/Http/HttpRouter.h"
#include "AccountServer/Http/HttpService.h"
#include "AccountServer/Http/ServerMetrics.h"
#include "AccountServer/Http/WorkerPool.h"

#include <chrono>
#include <functional>

namespace Korvel::AccountServer {

// Answers requests through the router: a route's handler runs on a worker thread (after taking
// a slot of the hash budget when it hashes a password), which delivers the reply too; every
// answer is counted for /metrics and written to the access log.
class RequestDispatcher final : public HttpService {
public:
    // Gives an error reply that no handler wrote (404, 405, 413, …) its body.
    using ErrorPage = std::function<void(const HttpRequest&, HttpResponse&)>;

    RequestDispatcher(const HttpRouter& router, ErrorPage errorPage, WorkerPool& workers, AsyncSemaphore& hashSlots,
        ServerMetrics& metrics, AccessLog& accessLog);

    boost::asio::awaitable<void> Serve(HttpRequest request, Delivery deliver) override;
    HttpResponse Refuse(const HttpRequest& request, int status) override;

private:
    boost::asio::awaitable<void> Run(const HttpRouter::Route& route, const HttpRequest& request,
        std::chrono::steady_clock::time_point start, const Delivery& deliver);
    HttpResponse ErrorReply(const HttpRequest& request, int status) const;
    void Record(const HttpRequest& request, const HttpRouter::Route* route, int status,
        std::chrono::steady_clock::time_point start);

    const HttpRouter& router_;
    ErrorPage errorPage_;
    WorkerPool& workers_;
    AsyncSemaphore& hashSlots_;
    ServerMetrics& metrics_;
    AccessLog& accessLog_;
};

}  // namespace Korvel::AccountServer
