#pragma once

#include "AccountServer/Http/HttpRouter.h"
#include "AccountServer/Http/NetworkRange.h"
#include "AccountServer/Http/ServerMetrics.h"
#include "AccountServer/Store/AccountStore.h"

#include <functional>
#include <vector>

namespace Korvel::AccountServer {

// What operators and load balancers ask: GET /healthz (is the store reachable) and GET /metrics
// (Prometheus text, for loopback and the --metrics-allow addresses only).
class OperationsController {
public:
    using Gauges = std::function<ServerMetrics::Gauges()>;

    OperationsController(AccountStore& store, const ServerMetrics& metrics, Gauges gauges,
        std::vector<NetworkRange> metricsAllow);

    void AddRoutes(HttpRouter& router);

private:
    void Health(const HttpRequest& request, HttpResponse& response);
    void Metrics(const HttpRequest& request, HttpResponse& response);
    bool MayReadMetrics(const std::string& address) const;

    AccountStore& store_;
    const ServerMetrics& metrics_;
    Gauges gauges_;
    std::vector<NetworkRange> metricsAllow_;
};

}  // namespace Korvel::AccountServer
