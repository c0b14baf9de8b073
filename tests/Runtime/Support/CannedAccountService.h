#pragma once

#include "Support/TestCertificates.h"
#include "Support/TlsTestServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace AccountTests {

// The account API as this client uses it, on 25 December 2026, for one account, "Lan": sign-in
// and restore, progress and wallet (whose cloud copy holds a five-day streak up to the 24th),
// daily results (the 24th's get `yesterdaysReply`, every other one is taken) and the 25th's
// leaderboard, where Lan is third with the result sent last (1240 points in 83 s before one is).
class CannedAccountService {
public:
    static constexpr const char* profileId = "6f1c2a52-9d7e-4b1e-8a53-0c9b1f2e3d4a";

    explicit CannedAccountService(const TestSupport::TestCertificates& certificates,
                                  TestSupport::CannedReply yesterdaysReply = {200, "{}"});

    std::string apiBaseUrl() const;
    std::vector<TestSupport::RecordedRequest> Requests(const std::string& method, const std::string& path) const;
    std::vector<TestSupport::RecordedRequest> All() const { return server_.Requests(); }

private:
    TestSupport::CannedReply Answer(const TestSupport::RecordedRequest& request);
    std::string Board() const;

    TestSupport::CannedReply yesterdaysReply_;
    std::mutex mutex_;  // the server answers on its own thread
    int lansScore_ = 1240;
    double lansTime_ = 83;
    TestSupport::TlsTestServer server_;
};

}  // namespace AccountTests
