#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// What /metrics shows, in the Prometheus text format: requests by route, method and status, a
// latency histogram per route, open connections, and the gauges of the caller's pools.
class ServerMetrics {
public:
    // The gauges read at the moment of a scrape.
    struct Gauges {
        std::size_t workersBusy = 0;
        std::size_t workers = 0;
        std::size_t hashesInFlight = 0;
        std::size_t hashSlots = 0;
    };

    void ConnectionOpened() { ++openConnections_; }
    void ConnectionClosed() { --openConnections_; }
    std::int64_t OpenConnections() const { return openConnections_; }

    // `route` is the route's path, or a fixed name for requests that matched none.
    void RecordRequest(std::string_view route, std::string_view method, int status, double seconds);

    std::string Render(const Gauges& gauges) const;

private:
    static constexpr std::array<double, 12> Buckets{0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 10};

    struct Histogram {
        std::array<std::uint64_t, Buckets.size()> counts{};  // not cumulative; summed when shown
        std::uint64_t count = 0;
        double sum = 0;
    };
    struct RouteCounts {
        std::map<std::string, std::map<int, std::uint64_t>, std::less<>> byMethodAndStatus;
        Histogram latency;
    };

    std::atomic<std::int64_t> openConnections_ = 0;
    mutable std::mutex mutex_;
    // Looked up without copying the names: a request's count costs no allocation once seen.
    std::map<std::string, RouteCounts, std::less<>> routes_;
};

}  // namespace Korvel::AccountServer
