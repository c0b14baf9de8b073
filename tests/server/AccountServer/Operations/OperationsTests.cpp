/*
 * Checks what an operator's monitoring reads, the health and metrics endpoints, and who may read
 * the metrics. The tests make requests through the API first and then look for the exact lines
 * these leave in the metrics text.
 */
#include "server/Support/ServerFixture.h"

namespace Korvel::AccountServer::Testing {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class OperationsTest : public ServerFixture {
protected:
    // Paths of Client() go under `/api/word-connect`; the endpoints for operators are asked for
    // without that prefix.
    ApiClient Root() const { return ApiClient(server_->Port(), certificate_.caFile, ""); }
};

TEST_P(OperationsTest, HealthSaysTheStoreIsReachable)
{
    const ApiResponse health = Root().Get("/healthz");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.text, R"({"status":"ok"})");
}

TEST_P(OperationsTest, MetricsCountRequestsByRouteAndStatusAndShowTheGauges)
{
    ApiClient api = Client();
    // Two requests without a token, so the 401 counter and the duration histogram of this route
    // must both stand at 2.
    api.Get("/progress");
    api.Get("/progress");
    api.Register("do-dem");
    api.Get("/no-such-route");
    const ApiResponse metrics = Root().Get("/metrics");
    ASSERT_EQ(metrics.status, 200);
    EXPECT_TRUE(metrics.Header("Content-Type").starts_with("text/plain; version=0.0.4")) << metrics.Header("Content-Type");
    const std::string& text = metrics.text;
    EXPECT_TRUE(Contains(text, R"(korvel_http_requests_total{route="/api/word-connect/progress",method="GET",status="401"} 2)"))
        << text;
    EXPECT_TRUE(Contains(text, R"(korvel_http_requests_total{route="/api/word-connect/auth/register",method="POST",status="201"} 1)"))
        << text;
    // Neither the path nor its method becomes a label, so made-up paths do not each add a series.
    EXPECT_TRUE(Contains(text, R"(korvel_http_requests_total{route="unmatched",method="other",status="404"} 1)")) << text;
    EXPECT_TRUE(Contains(text, R"(korvel_http_request_duration_seconds_bucket{route="/api/word-connect/progress",le="+Inf"} 2)"))
        << text;
    EXPECT_TRUE(Contains(text, R"(korvel_http_request_duration_seconds_count{route="/api/word-connect/progress"} 2)"));
    // The newline ties a name to the start of a line, which leaves out the `# HELP` and `# TYPE`
    // lines. The first two names end in a space because their values depend on the moment.
    for (const char* gauge : {"korvel_open_connections ", "korvel_worker_threads_busy ", "korvel_worker_threads 8",
             "korvel_password_hashes_in_flight 0", "korvel_password_hash_slots 4"})
        EXPECT_TRUE(Contains(text, std::string("\n") + gauge)) << gauge << "\n" << text;
}

TEST_P(OperationsTest, MetricsAreForLoopbackAndTheAllowedAddressesOnly)
{
    ServerOptions options;
    // The tests connect from this address. Unless it is trusted as a proxy, the forwarded
    // addresses would not count and each request would pass as loopback.
    options.trustedProxies = {NetworkRange::Parse("127.0.0.1", "test")};
    options.metricsAllow = {NetworkRange::Parse("198.51.100.0/24", "test")};
    Restart(options, &devProvider_);
    ApiClient outsider = Root();
    outsider.ForwardFor("203.0.113.9");
    EXPECT_EQ(outsider.Get("/metrics").status, 403);
    ApiClient monitor = Root();
    monitor.ForwardFor("198.51.100.14");
    EXPECT_EQ(monitor.Get("/metrics").status, 200);
    EXPECT_EQ(Root().Get("/metrics").status, 200) << "loopback";
}

INSTANTIATE_FOR_EVERY_BACKEND(OperationsTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
