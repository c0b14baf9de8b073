/*
 * Checks how a method and a path are turned into a route, with no server or socket involved. The
 * fixture registers four routes with handlers that do nothing; the tests then compare what Resolve
 * and AllowedMethods say about paths that fit, nearly fit or do not fit them.
 */
#include "AccountServer/Http/HttpRouter.h"

#include <gtest/gtest.h>

namespace Korvel::AccountServer {
namespace {

HttpRequest Request(const std::string& method, const std::string& path)
{
    HttpRequest request;
    request.method = method;
    request.path = path;
    return request;
}

class HttpRouterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto nothing = [](const HttpRequest&, HttpResponse&) {};
        router_.Add("POST", "/api/daily/{date}/result", nothing);
        router_.Add("GET", "/api/daily/{date}/leaderboard", nothing);
        // Added after the template that also matches it, so it has to win by being exact and not
        // by coming first.
        router_.Add("POST", "/api/daily/today/result", nothing);
        // One segment shorter than the other routes, so it does not compete with them.
        router_.Add("GET", "/api/{first}/{second}", nothing);
    }

    HttpRouter router_;
};

// A template's segments take any one non-empty segment; the route keeps its template as its name.
TEST_F(HttpRouterTest, TemplatesMatchOneSegmentPerParameter)
{
    struct Case {
        std::string method, path;
        HttpRouter::Match match;
        std::string route;
        HttpRequest::PathParameters parameters;
    };
    using Match = HttpRouter::Match;
    // HEAD is resolved by the GET route. An empty segment is not dropped: `/api/daily//result`
    // read as `/api/daily/result` would fit the GET template and give MethodNotAllowed instead of
    // NotFound.
    const std::vector<Case> cases{
        {"POST", "/api/daily/2025-05-01/result", Match::Found, "/api/daily/{date}/result", {{"date", "2025-05-01"}}},
        {"GET", "/api/daily/x/leaderboard", Match::Found, "/api/daily/{date}/leaderboard", {{"date", "x"}}},
        {"HEAD", "/api/daily/x/leaderboard", Match::Found, "/api/daily/{date}/leaderboard", {{"date", "x"}}},
        // An exact path comes before a template it also matches.
        {"POST", "/api/daily/today/result", Match::Found, "/api/daily/today/result", {}},
        {"GET", "/api/wallet/now", Match::Found, "/api/{first}/{second}", {{"first", "wallet"}, {"second", "now"}}},
        {"GET", "/api/daily/2025-05-01/result", Match::MethodNotAllowed, "", {}},
        {"POST", "/api/daily//result", Match::NotFound, "", {}},
        {"POST", "/api/daily/a/b/result", Match::NotFound, "", {}},
        {"POST", "/api/daily/2025-05-01/result/", Match::NotFound, "", {}},
        {"POST", "/api/daily/2025-05-01/results", Match::NotFound, "", {}},
    };
    for (const Case& c : cases) {
        const HttpRouter::Resolution found = router_.Resolve(Request(c.method, c.path));
        EXPECT_EQ(found.match, c.match) << c.method << " " << c.path;
        // `route` is null unless a route was found; the empty string in a case stands for that.
        EXPECT_EQ(found.route ? found.route->path : "", c.route) << c.path;
        EXPECT_EQ(found.parameters, c.parameters) << c.path;
    }
}

TEST_F(HttpRouterTest, AllowedMethodsOfATemplatedPath)
{
    // HEAD is not listed for a GET path although Resolve accepts it, and a path that fits no route
    // gives an empty string.
    EXPECT_EQ(router_.AllowedMethods("/api/daily/2025-05-01/result"), "POST");
    EXPECT_EQ(router_.AllowedMethods("/api/daily/2025-05-01/leaderboard"), "GET");
    EXPECT_EQ(router_.AllowedMethods("/api/daily/2025-05-01/nothing"), "");
}

}  // namespace
}  // namespace Korvel::AccountServer
