/*
 * Counts answered requests by route, method and status, keeps a latency histogram per route, and
 * renders both as Prometheus text. RecordRequest and Render share the tables under one mutex, so a
 * rendering shows one consistent state of them, and recording waits while it is being written.
 * Values about workers and hashes are not kept here but passed in by the caller of Render.
 */
#include "AccountServer/Http/ServerMetrics.h"

#include <cstdio>

namespace Korvel::AccountServer {
namespace {

// Six significant digits: 0.25 stays "0.25", but 1234567 becomes "1.23457e+06". Request counts are
// therefore written with std::to_string, which keeps them exact.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

// Route names are this server's own paths; quotes and backslashes are escaped all the same.
std::string Label(const std::string& value)
{
    std::string escaped;
    for (const char c : value) {
        if (c == '"' || c == '\\')
            escaped += '\\';
        // A line break inside a label would split the sample line, so it becomes a space.
        escaped += c == '\n' ? ' ' : c;
    }
    return escaped;
}

// Appends the HELP, TYPE and sample lines of one gauge; `help` is written unescaped and must be a
// single line.
void Gauge(std::string& text, const char* name, const char* help, double value)
{
    text += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " gauge\n" + name + " " + Number(value)
        + "\n";
}

}  // namespace

// The first request of a route or method creates its entry, and entries are not removed here, so
// callers must pass names from a bounded set.
void ServerMetrics::RecordRequest(std::string_view route, std::string_view method, int status, double seconds)
{
    std::lock_guard lock(mutex_);
    auto found = routes_.find(route);
    if (found == routes_.end())
        found = routes_.emplace(std::string(route), RouteCounts{}).first;
    RouteCounts& counts = found->second;
    auto byMethod = counts.byMethodAndStatus.find(method);
    if (byMethod == counts.byMethodAndStatus.end())
        byMethod = counts.byMethodAndStatus.emplace(std::string(method), std::map<int, std::uint64_t>{}).first;
    ++byMethod->second[status];
    Histogram& histogram = counts.latency;
    std::size_t bucket = 0;
    // Bounds are inclusive, as the "le" label demands. With bounds of 0.1 and 0.5, say, 0.1 goes
    // to the first bucket, 0.3 to the second, and 0.7 to neither.
    while (bucket < Buckets.size() && seconds > Buckets[bucket])
        ++bucket;
    if (bucket < Buckets.size())
        ++histogram.counts[bucket];
    // Counted even when the time is above the last bound; Render's "+Inf" bucket relies on this
    // total.
    ++histogram.count;
    histogram.sum += seconds;
}

std::string ServerMetrics::Render(const Gauges& gauges) const
{
    std::string text = "# HELP korvel_http_requests_total Requests answered, by route, method and status.\n"
                       "# TYPE korvel_http_requests_total counter\n";
    std::lock_guard lock(mutex_);
    for (const auto& [route, counts] : routes_)
        for (const auto& [method, byStatus] : counts.byMethodAndStatus)
            for (const auto& [status, count] : byStatus)
                text += "korvel_http_requests_total{route=\"" + Label(route) + "\",method=\"" + Label(method)
                    + "\",status=\"" + std::to_string(status) + "\"} " + std::to_string(count) + "\n";
    text += "# HELP korvel_http_request_duration_seconds Time from a request's headers to its reply, by route.\n"
            "# TYPE korvel_http_request_duration_seconds histogram\n";
    for (const auto& [route, counts] : routes_) {
        const Histogram& histogram = counts.latency;
        const std::string labels = "route=\"" + Label(route) + "\"";
        std::uint64_t cumulative = 0;
        for (std::size_t i = 0; i < Buckets.size(); ++i) {
            // Buckets are stored separately but the format wants running totals: stored counts of
            // 2, 3 and 1 are written as 2, 5 and 6. With one more request beyond the last bound,
            // "+Inf" says 7.
            cumulative += histogram.counts[i];
            text += "korvel_http_request_duration_seconds_bucket{" + labels + ",le=\"" + Number(Buckets[i]) + "\"} "
                + std::to_string(cumulative) + "\n";
        }
        text += "korvel_http_request_duration_seconds_bucket{" + labels + ",le=\"+Inf\"} "
            + std::to_string(histogram.count) + "\n";
        text += "korvel_http_request_duration_seconds_sum{" + labels + "} " + Number(histogram.sum) + "\n";
        text += "korvel_http_request_duration_seconds_count{" + labels + "} " + std::to_string(histogram.count) + "\n";
    }
    Gauge(text, "korvel_open_connections", "Client connections open now.", static_cast<double>(openConnections_));
    Gauge(text, "korvel_worker_threads_busy", "Worker threads running database or hash work now.",
        static_cast<double>(gauges.workersBusy));
    Gauge(text, "korvel_worker_threads", "Worker threads in the pool.", static_cast<double>(gauges.workers));
    Gauge(text, "korvel_password_hashes_in_flight", "Password hashes running or admitted now.",
        static_cast<double>(gauges.hashesInFlight));
    Gauge(text, "korvel_password_hash_slots", "Password hashes the memory budget allows at once.",
        static_cast<double>(gauges.hashSlots));
    return text;
}

}  // namespace Korvel::AccountServer
