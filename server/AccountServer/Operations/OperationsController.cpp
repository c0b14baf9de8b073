/*
 * Answers the two operator routes, both marked no-store so that no cache repeats an old state.
 * Health turns a ping of the store into an ok or a 503, and Metrics checks the client's address
 * before it renders the counters with gauges fetched at that moment. The registered handlers
 * capture this, so the controller must outlive their use by the router.
 */
#include "AccountServer/Operations/OperationsController.h"

#include "AccountServer/Store/StoreError.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace Korvel::AccountServer {

OperationsController::OperationsController(AccountStore& store, const ServerMetrics& metrics, Gauges gauges,
    std::vector<NetworkRange> metricsAllow)
    : store_(store), metrics_(metrics), gauges_(std::move(gauges)), metricsAllow_(std::move(metricsAllow))
{
}

void OperationsController::AddRoutes(HttpRouter& router)
{
    router.Add("GET", "/healthz", [this](const HttpRequest& request, HttpResponse& response) { Health(request, response); });
    router.Add("GET", "/metrics", [this](const HttpRequest& request, HttpResponse& response) { Metrics(request, response); });
}

void OperationsController::Health(const HttpRequest&, HttpResponse& response)
{
    response.SetHeader("Cache-Control", "no-store");
    try {
        store_.Ping();
        response.SetContent(R"({"status":"ok"})", "application/json; charset=utf-8");
    } catch (const StoreError& error) {
        Engine::Log::Warning(std::string("health check: the database is unreachable: ") + error.what());
        response.status = 503;
        response.SetContent(R"({"status":"unavailable"})", "application/json; charset=utf-8");
    }
}

void OperationsController::Metrics(const HttpRequest& request, HttpResponse& response)
{
    response.SetHeader("Cache-Control", "no-store");
    // Checked first, so a refused client causes no gauge reads and no rendering.
    if (!MayReadMetrics(request.clientAddress)) {
        response.status = 403;
        response.SetContent("metrics are served to loopback and --metrics-allow addresses only\n",
            "text/plain; charset=utf-8");
        return;
    }
    response.SetContent(metrics_.Render(gauges_()), "text/plain; version=0.0.4; charset=utf-8");
}

bool OperationsController::MayReadMetrics(const std::string& address) const
{
    // Loopback is accepted before the list is consulted, so an empty list still allows local
    // scrapes.
    return NetworkRange::IsLoopback(address)
        || std::any_of(metricsAllow_.begin(), metricsAllow_.end(),
            [&](const NetworkRange& range) { return range.Contains(address); });
}

}  // namespace Korvel::AccountServer
