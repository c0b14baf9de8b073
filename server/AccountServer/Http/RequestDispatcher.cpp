/*
 * Takes a request from routing to its recorded and delivered reply. Serve resolves the route; a
 * match goes through Run to a worker thread, while a 404 or 405 is answered directly without one.
 * Refuse makes replies for requests that never reach the router and returns them to the caller.
 * All of these paths pass through Record, which comes before the reply is handed over.
 */
#include "AccountServer/Http/RequestDispatcher.h"

#include "Engine/Core/Log.h"

#include <optional>

namespace Korvel::AccountServer {
namespace {

// The route name of requests that matched no route: one series in /metrics, not one per path.
const std::string Unmatched = "unmatched";
constexpr int OverloadRetrySeconds = 5;

}  // namespace

RequestDispatcher::RequestDispatcher(const HttpRouter& router, ErrorPage errorPage, WorkerPool& workers,
    AsyncSemaphore& hashSlots, ServerMetrics& metrics, AccessLog& accessLog)
    : router_(router),
      errorPage_(std::move(errorPage)),
      workers_(workers),
      hashSlots_(hashSlots),
      metrics_(metrics),
      accessLog_(accessLog)
{
}

// The request, the start time and the delivery live in this coroutine's frame; Run takes
// references to them, which hold because Serve awaits it.
boost::asio::awaitable<void> RequestDispatcher::Serve(HttpRequest request, Delivery deliver)
{
    const auto start = std::chrono::steady_clock::now();
    HttpRouter::Resolution found = router_.Resolve(request);
    if (found.match == HttpRouter::Match::Found) {
        request.pathParameters = std::move(found.parameters);
        co_await Run(*found.route, request, start, deliver);
        co_return;
    }
    HttpResponse response = ErrorReply(request, found.match == HttpRouter::Match::MethodNotAllowed ? 405 : 404);
    if (response.status == 405)
        response.SetHeader("Allow", router_.AllowedMethods(request.path));
    Record(request, nullptr, response.status, start);
    deliver(response);
}

boost::asio::awaitable<void> RequestDispatcher::Run(const HttpRouter::Route& route, const HttpRequest& request,
    std::chrono::steady_clock::time_point start, const Delivery& deliver)
{
    std::optional<AsyncSemaphore::Permit> hashSlot;
    // The slot is awaited before a worker is taken, so a queue of password hashes suspends
    // coroutines instead of blocking worker threads. The permit is held until Run ends.
    if (route.load == HttpRouter::Load::PasswordHash)
        hashSlot.emplace(co_await hashSlots_.Acquire());
    co_await workers_.Run([&] {
        HttpResponse response;
        try {
            route.handler(request, response);
        } catch (const std::exception& error) {
            // Handlers answer their own failures; this is the last line.
            Engine::Log::Error(std::string("request failed: ") + error.what());
            // Replaces the whole response, so headers or body the handler had already written do
            // not leak into the error reply.
            response = ErrorReply(request, 500);
        }
        // The time runs from the start of Serve, so waiting for a hash slot or a free worker
        // counts, but sending the reply does not.
        Record(request, &route, response.status, start);
        deliver(response);
    });
}

HttpResponse RequestDispatcher::Refuse(const HttpRequest& request, int status)
{
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = ErrorReply(request, status);
    if (status == 503)
        response.SetHeader("Retry-After", std::to_string(OverloadRetrySeconds));
    Record(request, nullptr, status, start);
    return response;
}

HttpResponse RequestDispatcher::ErrorReply(const HttpRequest& request, int status) const
{
    HttpResponse response;
    // Set before the error page is called, so that it can choose its text by the status.
    response.status = status;
    errorPage_(request, response);
    return response;
}

void RequestDispatcher::Record(const HttpRequest& request, const HttpRouter::Route* route, int status,
    std::chrono::steady_clock::time_point start)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (route) {
        // The route's path is the template as registered, which keeps the values clients send out
        // of the metric labels and the log.
        metrics_.RecordRequest(route->path, request.method, status, seconds);
        accessLog_.Record({request.clientAddress, request.method, route->path, status, seconds});
        return;
    }
    // Neither the method nor the path of a request that matched no route is the server's own.
    metrics_.RecordRequest(Unmatched, "other", status, seconds);
    // The request may have been refused before its method was read, hence the "-".
    const std::string method = request.method.empty() ? "-" : AccessLog::SafePath(request.method);
    accessLog_.Record({request.clientAddress, method, AccessLog::SafePath(request.path), status, seconds});
}

}  // namespace Korvel::AccountServer
