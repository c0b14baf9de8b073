/*
 * Plays the account API for a client under test: the TLS server hands each request to Answer,
 * which picks a JSON reply by path, whatever the method. The state a request can change is Lan's
 * score and time: a result sent for the 25th stores them, and the next leaderboard, built by
 * Board, shows them. Requests filters the server's own record, so a test can check what the client
 * sent.
 */
#include "Runtime/Support/CannedAccountService.h"

#include <nlohmann/json.hpp>

namespace AccountTests {
namespace {

constexpr const char* apiPath = "/api";

std::string Session()
{
    return std::string(R"({"token":"phien-1","profile":{"id":")") + CannedAccountService::profileId +
           R"(","displayName":"Lan"},"progress":{"levels":[]}})";
}

}  // namespace

// server_ is declared last, so the reply, mutex and scores its handler uses exist before it can
// answer, and the server is destroyed before them.
CannedAccountService::CannedAccountService(const TestSupport::TestCertificates& certificates,
                                           TestSupport::CannedReply yesterdaysReply)
    : yesterdaysReply_(std::move(yesterdaysReply)),
      server_(certificates, [this](const TestSupport::RecordedRequest& request) { return Answer(request); })
{
}

std::string CannedAccountService::apiBaseUrl() const { return server_.baseUrl() + apiPath; }

std::vector<TestSupport::RecordedRequest> CannedAccountService::Requests(const std::string& method, const std::string& path) const
{
    std::vector<TestSupport::RecordedRequest> found;
    for (const TestSupport::RecordedRequest& request : server_.Requests()) {
        if (request.method == method && request.path == path)
            found.push_back(request);
    }
    return found;
}

// Takes no lock: Answer already holds mutex_, and a thread may not lock a std::mutex twice. Lan's
// rank stays 3 whatever the score.
std::string CannedAccountService::Board() const
{
    const std::string lan = std::string(R"("displayScore":)") + std::to_string(lansScore_) + R"(,"timeTaken":)" + std::to_string(lansTime_);
    return R"({"date":"2026-12-25","total":128,"entries":[)"
           R"({"rank":1,"displayName":"Minh Anh","displayScore":2400,"timeTaken":41},)"
           R"({"rank":2,"displayName":"Thu Hà","displayScore":2050,"timeTaken":52},)"
           R"({"rank":3,"displayName":"Lan",)" + lan + "},"
           R"({"rank":4,"displayName":"Bảo Long","displayScore":1240,"timeTaken":95},)"
           R"({"rank":5,"displayName":"Ngọc Trâm","displayScore":1105,"timeTaken":112}],)"
           R"("own":{"rank":3,)" + lan + "}}";
}

TestSupport::CannedReply CannedAccountService::Answer(const TestSupport::RecordedRequest& request)
{
    const std::lock_guard lock(mutex_);
    if (request.path == "/api/auth/korvel" || request.path == "/api/progress")
        return {200, Session()};
    // The day counts from 1 January 1970: 20454 days to the start of 2026 plus 357 make 20811, the
    // 24th.
    if (request.path == "/api/wallet")
        return {200, R"({"wallet":{"devices":[],"streak":{"day":20811,"length":5}}})"};
    if (request.path == "/api/daily/2026-12-24/result")
        return yesterdaysReply_;
    if (request.path == "/api/daily/2026-12-25/result") {
        const auto sent = nlohmann::json::parse(request.body);
        lansScore_ = sent.at("displayScore").get<int>();
        lansTime_ = sent.at("timeTaken").get<double>();
        return {200, R"({"date":"2026-12-25","rank":3,"best":true})"};
    }
    if (request.path == "/api/daily/2026-12-25/leaderboard")
        return {200, Board()};
    return {404, R"({"error":"Không có."})"};
}

}  // namespace AccountTests
