#include "Engine/Core/LogCapture.h"
#include "Platform/Json.h"
#include "Progress/DailyResultQueue.h"
#include "Progress/DailyStreakStore.h"
#include "Progress/ProgressStore.h"
#include "Runtime/DailyResultsUI.h"
#include "Runtime/Support/AccountTestHost.h"
#include "Runtime/Support/CannedAccountService.h"
#include "Support/AccountServerProcess.h"
#include "Support/Pump.h"
#include "Support/TlsTestServer.h"
#include "WordConnect/Daily/DailyDate.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace AccountTests;
using namespace TestSupport;
using Korvel::WordConnect::DailyBoard;
using Korvel::WordConnect::DailyResult;
using Korvel::WordConnect::DailyResultQueue;
using Korvel::WordConnect::DailyResultsUI;
using Korvel::WordConnect::DailyStreak;
using Korvel::WordConnect::DailyStreakStore;
using Korvel::WordConnect::ProgressStore;

namespace {

constexpr const char* resultPath = "/api/daily/2026-12-25/result";
const DailyResult christmas{"2026-12-25", 1240, 83, 1};

class DailyResultSyncTest : public AccountTestHost {
protected:
    void SignIn()
    {
        service->Login("lan@example.com", "mat-khau-dai-1", false);
        WaitUntilIdle();
        ASSERT_TRUE(service->SignedIn()) << service->Status();
    }

    void ShowBoardAndWait()
    {
        service->ShowDailyBoard(christmas.date);
        ASSERT_TRUE(PumpUntil(host, [this] { return service->DailyBoardState().state != DailyBoard::State::Loading; }, 20.0));
    }
};

// Finished while the service cannot be reached, the result waits in the store, through a restart,
// and goes up with the next sync that reaches the service: once.
TEST_F(DailyResultSyncTest, AResultMadeOfflineIsSentOnceWhenTheServiceIsNextReachable)
{
    auto offline = std::make_unique<CannedAccountService>(certificates);
    StartApp(offline->apiBaseUrl());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    const std::string unreachable = offline->apiBaseUrl();
    offline.reset();

    DailyResultQueue::Enqueue(christmas);
    ASSERT_NO_FATAL_FAILURE(ShowBoardAndWait());
    EXPECT_EQ(service->DailyBoardState().state, DailyBoard::State::Unreachable);
    EXPECT_EQ(DailyResultsUI::BoardLine(service->DailyBoardState()),
              "Không kết nối được máy chủ. Kết quả đã được lưu và sẽ gửi khi có mạng.");
    EXPECT_EQ(DailyResultQueue::Pending(), std::vector<DailyResult>{christmas}) << "a network failure keeps it";

    CannedAccountService online(certificates);
    RestartApp(online.apiBaseUrl());
    WaitUntilIdle();  // the restore of the stored session
    ASSERT_TRUE(service->SignedIn()) << service->Status();
    EXPECT_EQ(DailyResultQueue::Pending(), std::vector<DailyResult>{christmas}) << "kept across the restart";
    ReachNextPeriodicSync();
    WaitUntilIdle();
    ReachNextPeriodicSync();
    WaitUntilIdle();

    const auto sent = online.Requests("POST", resultPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json::parse(R"({"displayScore":1240,"timeTaken":83.0,"hintsUsed":1})"));
    EXPECT_EQ(sent[0].Header("authorization"), "Bearer phien-1");
    EXPECT_TRUE(DailyResultQueue::Pending().empty());
    RestartApp(online.apiBaseUrl());
    EXPECT_TRUE(DailyResultQueue::Pending().empty());
}

struct Outcome {
    const char* name;
    CannedReply reply;
    bool kept;
    const char* logged;  // what the log says of the dropped result; none when kept
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class DailyResultOutcomeTest : public DailyResultSyncTest, public ::testing::WithParamInterface<Outcome> {};

// The service's refusal of a result (or of its form) is final: the result leaves the queue with a
// log line, and the next one goes on. Any other failure may pass later: it stays, and so do those
// after it.
TEST_P(DailyResultOutcomeTest, ARefusalDropsTheResultWithALogLineAnyOtherFailureKeepsIt)
{
    CannedAccountService server(certificates, GetParam().reply);
    StartApp(server.apiBaseUrl());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    const DailyResult yesterday{"2026-12-24", 900, 120, 0};
    DailyResultQueue::Enqueue(yesterday);
    DailyResultQueue::Enqueue(christmas);
    Engine::LogCapture log;

    ReachNextPeriodicSync();
    WaitUntilIdle();

    const size_t attempts = server.Requests("POST", "/api/daily/2026-12-24/result").size();
    EXPECT_EQ(attempts, 1u);
    if (GetParam().kept) {
        EXPECT_EQ(DailyResultQueue::Pending(), (std::vector<DailyResult>{yesterday, christmas}));
        EXPECT_TRUE(server.Requests("POST", resultPath).empty()) << "the later one waits behind it";
    } else {
        EXPECT_TRUE(DailyResultQueue::Pending().empty());
        EXPECT_EQ(server.Requests("POST", resultPath).size(), 1u);
        EXPECT_TRUE(log.Contains(std::string("the daily result of 2026-12-24 was refused (") + GetParam().logged + "); it is dropped."))
            << GetParam().logged;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, DailyResultOutcomeTest,
    ::testing::Values(
        Outcome{"TooFast", {422, R"({"error":"Thời gian quá ngắn."})"}, false, "422: Thời gian quá ngắn."},
        Outcome{"MalformedBody", {400, R"({"error":"Yêu cầu không hợp lệ."})"}, false, "400: Yêu cầu không hợp lệ."},
        Outcome{"NotJson", {415, ""}, false, "415"},
        Outcome{"ServerError", {500, R"({"error":"Máy chủ đang bảo trì."})"}, true, nullptr},
        Outcome{"OlderServerWithoutTheRoute", {404, ""}, true, nullptr},
        Outcome{"SessionEnded", {401, R"({"error":"Phiên đã hết hạn."})"}, true, nullptr}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

// The board for the results view: the day's result goes up first, then the leaderboard comes with
// the player's own place; signed out, the same board without it.
TEST_F(DailyResultSyncTest, TheBoardFollowsTheDaysResultAndHoldsTheOwnRank)
{
    CannedAccountService server(certificates);
    StartApp(server.apiBaseUrl());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    DailyResultQueue::Enqueue(christmas);
    const size_t before = server.All().size();

    ASSERT_NO_FATAL_FAILURE(ShowBoardAndWait());
    const auto requests = server.All();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before].path, resultPath);
    EXPECT_EQ(requests[before + 1].path, "/api/daily/2026-12-25/leaderboard");
    EXPECT_EQ(requests[before + 1].Header("authorization"), "Bearer phien-1");
    const DailyBoard& shown = service->DailyBoardState();
    ASSERT_EQ(shown.state, DailyBoard::State::Loaded);
    EXPECT_EQ(shown.leaderboard->entries.size(), 5u);
    EXPECT_EQ(shown.leaderboard->entries[0].displayName, "Minh Anh");
    EXPECT_EQ(DailyResultsUI::BoardLine(shown), "Hạng của bạn: 3 / 128");

    service->Logout();
    WaitUntilIdle();
    ASSERT_NO_FATAL_FAILURE(ShowBoardAndWait());
    EXPECT_FALSE(server.All().back().HasHeader("authorization"));
    EXPECT_EQ(DailyResultsUI::BoardLine(service->DailyBoardState()), "Đăng nhập Korvel để có thứ hạng trên bảng.");
}

// The streak rides in the wallet's record: it goes up with the coins and the account's copy from
// another device comes back merged.
TEST_F(DailyResultSyncTest, TheStreakGoesUpWithTheWalletAndComesBackMerged)
{
    CannedAccountService server(certificates);
    StartApp(server.apiBaseUrl());
    DailyStreakStore::Complete(20810);
    DailyStreakStore::Complete(20811);
    ASSERT_NO_FATAL_FAILURE(SignIn());  // the guest's streak goes into the account, then up

    const auto uploads = server.Requests("PUT", "/api/wallet");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(uploads[0].body)["wallet"]["streak"], nlohmann::json::parse(R"({"day":20811,"length":2})"));
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{20811, 5})) << "the longer run of the same day";
}

// The real account service keeps the streak with the wallet (no route of its own), so that a second
// device of the account gets it.
TEST_F(DailyResultSyncTest, TheAccountServiceKeepsTheStreakForTheAccountsOtherDevices)
{
    AccountServerProcess server(certificates, folder.Path());
    const auto registered = server.Register("lan@example.com", "mat-khau-dai-1", "Lan");
    StartApp(server.apiBaseUrl());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    DailyStreakStore::Complete(20811);
    DailyStreakStore::Complete(20812);
    ReachNextPeriodicSync();
    WaitUntilIdle();
    const auto cloud = server.Call("GET", "/wallet", {}, registered["token"].get<std::string>());
    EXPECT_EQ(cloud["wallet"]["streak"], nlohmann::json::parse(R"({"day":20812,"length":2})"));

    RestartApp(server.apiBaseUrl(), [this] { std::filesystem::remove_all(dataFolder); });
    ASSERT_NO_FATAL_FAILURE(SignIn());
    EXPECT_EQ(DailyStreakStore::Snapshot(), (DailyStreak{20812, 2}));
}

// The real account service: a result it cannot believe (faster than the day's answers can be
// spelled) is refused and dropped; today's is taken, and the board holds it as the player's own.
TEST_F(DailyResultSyncTest, TheAccountServiceTakesTodaysResultAndRefusesAnImpossibleOne)
{
    AccountServerProcess server(certificates, folder.Path());
    server.Register("lan@example.com", "mat-khau-dai-1", "Lan");
    StartApp(server.apiBaseUrl());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    const auto today = Vyn::WordConnect::Daily::DailyDate::InVietnam(std::chrono::system_clock::now());
    DailyResultQueue::Enqueue({today.Previous().ToString(), 100, 1, 0});
    DailyResultQueue::Enqueue({today.ToString(), 200, 600, 2});
    Engine::LogCapture log;

    service->ShowDailyBoard(today.ToString());
    ASSERT_TRUE(PumpUntil(host, [this] { return service->DailyBoardState().state != DailyBoard::State::Loading; }, 20.0));
    EXPECT_TRUE(DailyResultQueue::Pending().empty());
    EXPECT_TRUE(log.Contains("the daily result of " + today.Previous().ToString() + " was refused (422: "));
    const DailyBoard& shown = service->DailyBoardState();
    ASSERT_EQ(shown.state, DailyBoard::State::Loaded) << shown.failure;
    EXPECT_EQ(DailyResultsUI::BoardLine(shown), "Hạng của bạn: 1 / 1");
    ASSERT_EQ(shown.leaderboard->entries.size(), 1u);
    EXPECT_EQ(shown.leaderboard->entries[0].displayName, "Lan");
    EXPECT_EQ(shown.leaderboard->entries[0].displayScore, 200);
}

}  // namespace
