/*
 * Exercises the daily puzzle's HTTP routes, sending results and reading leaderboards, with the
 * suite repeated for every backend. The limits are not written down as numbers: BoundsOf builds
 * the day's level from the real assets and derives the highest score and shortest time from it.
 * The current day comes from the fixture's manual clock, so a test can step over midnight. Players
 * sign in for a token, send results through Submit, and the tests compare statuses, whole bodies
 * and ranks; the order of sending matters, because it decides ties.
 */
#include "AccountServer/Core/ServiceMessages.h"
#include "WordConnect/Daily/DailyPuzzle.h"
#include "WordConnect/Daily/DailyScoreLimits.h"
#include "server/Support/ServerFixture.h"

#include <chrono>
#include <map>
#include <thread>

namespace Korvel::AccountServer::Testing {
namespace {

using nlohmann::json;
using Vyn::WordConnect::Daily::DailyDate;
using Vyn::WordConnect::Daily::DailyPuzzle;
using Vyn::WordConnect::Daily::DailyScoreLimits;

// The day's level as the game builds it from the source tree's assets, and what it allows.
struct LevelBounds {
    int maxScore = 0;
    int minimumSeconds = 0;
};

// The statics live as long as the test process, so the assets are loaded once and each date's
// level is generated once, however many tests and backends ask for it.
LevelBounds BoundsOf(DailyDate date)
{
    static const DailyPuzzle puzzle = DailyPuzzle::Load(WORDCONNECT_SOURCE_DIR "/assets");
    static std::map<DailyDate, LevelBounds> known;
    if (!known.contains(date)) {
        const auto level = puzzle.Generate(date);
        known[date] = {DailyScoreLimits::MaxScore(*level), DailyScoreLimits::MinimumSeconds(*level)};
    }
    return known[date];
}

// The score and hints are 64-bit so that tests can send values beyond the 32-bit range.
json Body(std::int64_t score, double seconds, std::int64_t hints = 0)
{
    return {{"displayScore", score}, {"timeTaken", seconds}, {"hintsUsed", hints}};
}

// Needed only for the raw Send; Get and Post are given the path that follows it.
const std::string Base = "/api/word-connect";
// Takes the date as text, not as a DailyDate, so that malformed dates can be sent too.
std::string ResultPath(const std::string& date) { return "/daily/" + date + "/result"; }
std::string LeaderboardPath(const std::string& date) { return "/daily/" + date + "/leaderboard"; }

class ApiDailyTest : public ServerFixture {
protected:
    DailyDate Today() const
    {
        // At the test clock's start, 22:13:20 UTC on 2023-11-14, it is already 05:13:20 on the
        // 15th in Vietnam, so today is 2023-11-15.
        return DailyDate::InVietnam(std::chrono::system_clock::time_point(std::chrono::seconds(clock_.NowSeconds())));
    }

    // A new account through the development game-services sign-in, whose display name is
    // `player`; returns its session token.
    std::string SignIn(ApiClient& api, const std::string& player)
    {
        const ApiResponse reply = api.Post("/auth/google", {{"code", "dev:" + player}});
        EXPECT_EQ(reply.status, 200) << reply.text;
        // A reply object without a token gives an empty string instead of an exception, leaving
        // the status check above to report the failure.
        return reply.body.value("token", "");
    }

    // Leaves the status to the caller, since some tests expect a refusal.
    ApiResponse Submit(ApiClient& api, const std::string& token, const std::string& date, const json& body)
    {
        return api.Post(ResultPath(date), body, token);
    }
};

// One request and the answer it must get. The body is text rather than JSON so that a row can send
// something that does not parse.
struct Refusal {
    const char* name;
    std::string date;
    std::string body;
    int status;
    std::string error;
    // The defaults describe a well-formed request, so a row names these two only when they are
    // what it gets wrong.
    bool signedIn = true;
    std::string contentType = "application/json";
};

// Every way a result is refused, each with its status and text; the results the day's level can
// give are taken, on both open days, and nothing refused reaches the board.
TEST_P(ApiDailyTest, RefusalsHaveTheirStatusAndText)
{
    ApiClient api = Client();
    const std::string token = SignIn(api, "an");
    const DailyDate today = Today();
    const std::string day = today.ToString();
    const LevelBounds bounds = BoundsOf(today);
    // The edge rows need positive limits: with a minimum of 0 seconds, half a second less would be
    // a negative time, which has its own row.
    ASSERT_GT(bounds.maxScore, 0);
    ASSERT_GT(bounds.minimumSeconds, 0);
    const std::string closed(ServiceMessages::DailyClosed);
    const std::string invalidDate(ServiceMessages::DailyDateInvalid);
    // Each row spoils one thing and keeps the rest acceptable, so the expected text points at one
    // rule. Requests that cannot be read, such as a bad date, broken JSON or a wrong type, get
    // 400; readable values that the level or the calendar does not allow get 422. The huge values
    // are 2 to the power of 40, whose low 32 bits are all zero: cut to 32 bits they would become 0
    // and pass.
    const std::vector<Refusal> refusals{
        {"AboveMaximum", day, Body(bounds.maxScore + 1, 600).dump(), 422,
            ServiceMessages::DailyScoreAboveMaximum(bounds.maxScore)},
        {"NegativeScore", day, Body(-1, 600).dump(), 422, std::string(ServiceMessages::DailyScoreNegative)},
        {"HugeScore", day, Body(std::int64_t{1} << 40, 600).dump(), 422,
            ServiceMessages::DailyScoreAboveMaximum(bounds.maxScore)},
        {"BelowMinimumTime", day, Body(bounds.maxScore, bounds.minimumSeconds - 0.5).dump(), 422,
            ServiceMessages::DailyTimeBelowMinimum(bounds.minimumSeconds)},
        {"NegativeTime", day, Body(0, -1).dump(), 422, ServiceMessages::DailyTimeBelowMinimum(bounds.minimumSeconds)},
        {"NegativeHints", day, Body(0, 600, -1).dump(), 422, std::string(ServiceMessages::DailyHintsInvalid)},
        {"HugeHints", day, Body(0, 600, std::int64_t{1} << 40).dump(), 422, std::string(ServiceMessages::DailyHintsInvalid)},
        {"TwoDaysAgo", today.Previous().Previous().ToString(), Body(0, 600).dump(), 422, closed},
        {"Tomorrow", today.Next().ToString(), Body(0, 600).dump(), 422, closed},
        {"NoSuchDay", "2025-02-30", Body(0, 600).dump(), 400, invalidDate},
        {"ShortDate", "2025-5-1", Body(0, 600).dump(), 400, invalidDate},
        {"NotADate", "today", Body(0, 600).dump(), 400, invalidDate},
        {"NotJson", day, "{displayScore:", 400, std::string(ServiceMessages::InvalidJson)},
        {"MissingTime", day, json({{"displayScore", 0}, {"hintsUsed", 0}}).dump(), 400,
            ServiceMessages::MissingField("timeTaken")},
        {"ScoreAsText", day, json({{"displayScore", "500"}, {"timeTaken", 600}, {"hintsUsed", 0}}).dump(), 400,
            ServiceMessages::FieldNotInteger("displayScore")},
        {"FractionalScore", day, json({{"displayScore", 1.5}, {"timeTaken", 600}, {"hintsUsed", 0}}).dump(), 400,
            ServiceMessages::FieldNotInteger("displayScore")},
        {"TimeAsText", day, json({{"displayScore", 0}, {"timeTaken", "fast"}, {"hintsUsed", 0}}).dump(), 400,
            ServiceMessages::FieldNotNumber("timeTaken")},
        {"NotSignedIn", day, Body(0, 600).dump(), 401, std::string(ServiceMessages::InvalidSession), false},
        {"AsText", day, Body(0, 600).dump(), 415, std::string(ServiceMessages::NotJsonMediaType), true, "text/plain"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        const ApiResponse reply =
            api.Send("POST", Base + ResultPath(c.date), c.body, c.signedIn ? token : "", c.contentType);
        EXPECT_EQ(reply.status, c.status) << reply.text;
        // Compares the whole body, so a refusal holds its error text and no other field.
        EXPECT_EQ(reply.body, json({{"error", c.error}})) << reply.text;
    }
    // Has to come before the accepted results below: a total of 0 on both open days shows that no
    // refused result was stored.
    for (const DailyDate& date : {today, today.Previous()})
        EXPECT_EQ(api.Get(LeaderboardPath(date.ToString())).body.at("total"), 0) << date.ToString();

    // The edges themselves are results the level can give.
    const ApiResponse best = Submit(api, token, day, Body(bounds.maxScore, bounds.minimumSeconds, 2));
    ASSERT_EQ(best.status, 200) << best.text;
    // The time was sent as a double and is an int here; JSON numbers compare by value, so 90 and
    // 90.0 would be equal.
    EXPECT_EQ(best.body, json({{"date", day}, {"displayScore", bounds.maxScore}, {"timeTaken", bounds.minimumSeconds},
                             {"hintsUsed", 2}, {"rank", 1}, {"best", true}}));
    // Yesterday has a level of its own, and today's minimum time might be too short for it.
    const LevelBounds yesterday = BoundsOf(today.Previous());
    EXPECT_EQ(Submit(api, token, today.Previous().ToString(), Body(0, yesterday.minimumSeconds)).status, 200);
}

// A day takes results from its midnight in Vietnam (UTC+7) to the end of the next day there.
TEST_P(ApiDailyTest, ADayIsOpenWhileItIsTodayOrYesterdayInVietnam)
{
    ApiClient api = Client();
    const std::string token = SignIn(api, "dem");
    // The test clock starts at 2023-11-14 22:13:20 UTC; 2023-11-15 ends in Vietnam at 17:00 UTC.
    clock_.Advance(67599);
    // Sends the same result for every date, so that only the date can change the answer.
    const auto status = [&](const std::string& date) { return Submit(api, token, date, Body(0, 600)).status; };
    // 67599 seconds are 18:46:39, which takes the clock from 22:13:20 to 16:59:59 UTC on the 15th,
    // the last second of that day in Vietnam.
    EXPECT_EQ(status("2023-11-15"), 200) << "23:59:59 in Vietnam";
    EXPECT_EQ(status("2023-11-16"), 422) << "tomorrow in Vietnam, though today in UTC";
    clock_.Advance(1);
    EXPECT_EQ(status("2023-11-16"), 200) << "midnight in Vietnam";
    EXPECT_EQ(status("2023-11-15"), 200) << "yesterday";
    EXPECT_EQ(status("2023-11-14"), 422) << "two days ago";
    // It is now the 17th in Vietnam, so the 15th, accepted until a moment ago, is two days back.
    clock_.Advance(ManualClock::Day);
    EXPECT_EQ(status("2023-11-15"), 422);
}

// The kept result is the best one sent: a higher score, or the same score in less time; an equal
// one keeps the earlier, so the game's queue may send a result twice.
TEST_P(ApiDailyTest, TheBestResultIsKeptAndSendingOneAgainChangesNothing)
{
    ApiClient api = Client();
    const std::string token = SignIn(api, "binh");
    const std::string day = Today().ToString();
    const LevelBounds bounds = BoundsOf(Today());
    // The lowest score sent below is `good - 100`, which is the maximum less 200, so a smaller
    // maximum would make it negative and have it refused.
    ASSERT_GE(bounds.maxScore, 200);
    const int good = bounds.maxScore - 100;
    const double fast = bounds.minimumSeconds;
    // Keeps the full body of the latest reply, since `send` returns only part of it.
    json previous;
    const auto send = [&](const json& body) {
        const ApiResponse reply = Submit(api, token, day, body);
        EXPECT_EQ(reply.status, 200) << reply.text;
        previous = reply.body;
        // Pairs whether the result just sent became the best with the result the server now keeps,
        // which may be an earlier one. The defaults of -1 turn a missing field into a mismatch.
        return std::pair(reply.body.value("best", false), Body(reply.body.value("displayScore", -1),
            reply.body.value("timeTaken", -1.0), reply.body.value("hintsUsed", -1)));
    };
    EXPECT_EQ(send(Body(good, fast + 60, 3)), std::pair(true, Body(good, fast + 60, 3)));
    // Fifty seconds faster than the kept result, yet refused as best: the score is compared before
    // the time.
    EXPECT_EQ(send(Body(good - 100, fast + 10)), std::pair(false, Body(good, fast + 60, 3))) << "a lower score";
    EXPECT_EQ(send(Body(good, fast + 70)), std::pair(false, Body(good, fast + 60, 3))) << "slower";
    EXPECT_EQ(send(Body(good, fast + 50, 1)), std::pair(true, Body(good, fast + 50, 1))) << "faster";
    // Copied now, because the next `send` overwrites `previous`.
    const json kept = previous;
    EXPECT_EQ(send(Body(good, fast + 50, 1)), std::pair(false, Body(good, fast + 50, 1))) << "sent again";
    json again = previous;
    // A repeat answers with best as false; setting it to true lets the comparison cover every
    // other field, the rank included.
    again["best"] = true;
    EXPECT_EQ(again, kept) << "the same reply but for best";
    // One hint fewer does not break the tie, as hints take no part in the comparison.
    EXPECT_EQ(send(Body(good, fast + 50, 0)), std::pair(false, Body(good, fast + 50, 1))) << "a tie keeps the earlier";
    // Forty seconds slower than the kept result, but the higher score wins.
    EXPECT_EQ(send(Body(bounds.maxScore, fast + 90)), std::pair(true, Body(bounds.maxScore, fast + 90))) << "higher";
    // Seven results from one player still take a single place.
    EXPECT_EQ(api.Get(LeaderboardPath(day)).body.at("total"), 1);
}

// The board orders by score, then time, then who sent it first; each reader sees their own
// place, which is the same figure a submission answers with.
TEST_P(ApiDailyTest, TheLeaderboardOrdersByScoreThenTimeThenSubmission)
{
    ApiClient api = Client();
    const std::string day = Today().ToString();
    const LevelBounds bounds = BoundsOf(Today());
    const int top = bounds.maxScore;
    const double fast = bounds.minimumSeconds;
    struct Player {
        std::string name;
        json result;
        // The place expected once all four have sent, not at the moment this player sends.
        int rank;
        std::string token = {};
    };
    // In the order they send: Dung ties Chi on score and time and comes later.
    std::vector<Player> players{{"an", Body(top - 10, fast + 60), 4}, {"chi", Body(top - 10, fast + 45), 2},
        {"bao", Body(top, fast + 90), 1}, {"dung", Body(top - 10, fast + 45), 3}};
    // Bao is the slowest but leads on score; An sends first and still ends last, 15 seconds behind
    // the two with the same score.
    for (Player& player : players) {
        player.token = SignIn(api, player.name);
        const ApiResponse reply = Submit(api, player.token, day, player.result);
        ASSERT_EQ(reply.status, 200) << reply.text;
    }
    const std::string reader = SignIn(api, "em");  // signed in, without a result

    const ApiResponse anonymous = api.Get(LeaderboardPath(day));
    ASSERT_EQ(anonymous.status, 200) << anonymous.text;
    // Board entries carry no hint count, so it is left out although the results contain one.
    const auto entry = [&](int rank, const char* name, const json& result) {
        return json{{"rank", rank}, {"displayName", name}, {"displayScore", result.at("displayScore")},
            {"timeTaken", result.at("timeTaken")}};
    };
    EXPECT_EQ(anonymous.body,
        json({{"date", day}, {"total", 4},
            {"entries", {entry(1, "bao", players[2].result), entry(2, "chi", players[1].result),
                            entry(3, "dung", players[3].result), entry(4, "an", players[0].result)}},
            {"own", nullptr}}));
    for (const Player& player : players) {
        const ApiResponse mine = api.Get(LeaderboardPath(day), player.token);
        EXPECT_EQ(mine.body.at("own"), json({{"rank", player.rank}, {"displayScore", player.result.at("displayScore")},
                                            {"timeTaken", player.result.at("timeTaken")}}))
            << player.name;
        // Sending an equal result again changes nothing, so it serves to read the rank from a
        // submission's reply, which has to match the board.
        EXPECT_EQ(Submit(api, player.token, day, player.result).body.at("rank"), player.rank) << player.name;
    }
    EXPECT_EQ(api.Get(LeaderboardPath(day), reader).body.at("own"), nullptr);
    // Each day has its own board: a result from today gives no place on yesterday's, and a board
    // without results has an empty array, not null.
    EXPECT_EQ(api.Get(LeaderboardPath(Today().Previous().ToString()), players[0].token).body,
        json({{"date", Today().Previous().ToString()}, {"total", 0}, {"entries", json::array()}, {"own", nullptr}}));

    const ApiResponse stale = api.Get(LeaderboardPath(day), "not-a-session");
    EXPECT_EQ(stale.status, 401) << "a token that names no session is refused, not ignored";
    EXPECT_EQ(api.Get(LeaderboardPath("yesterday")).status, 400);
}

// The board shows 50 places; a reader further down still sees their own.
TEST_P(ApiDailyTest, TheLeaderboardShowsFiftyPlacesAndTheReadersOwn)
{
    ServerOptions options;
    options.attempts.codeExchanges = 100;  // one sign-in per player, all from here
    // Restarted before the client is made, so that the requests go to the server with the raised
    // limit.
    Restart(options, &devProvider_);
    ApiClient api = Client();
    const std::string day = Today().ToString();
    const double fast = BoundsOf(Today()).minimumSeconds;
    std::string last;
    // All scores are 0 and player i is i seconds over the minimum, so p0 is first and p52 is 53rd.
    // `last` ends up holding p52's token.
    for (int i = 0; i < 53; ++i) {
        last = SignIn(api, "p" + std::to_string(i));
        ASSERT_EQ(Submit(api, last, day, Body(0, fast + i)).status, 200);
    }
    const ApiResponse board = api.Get(LeaderboardPath(day), last);
    ASSERT_EQ(board.status, 200) << board.text;
    EXPECT_EQ(board.body.at("total"), 53);
    // An assertion that stops the test, because back() below needs a non-empty array.
    ASSERT_EQ(board.body.at("entries").size(), 50u);
    // Places count from 1 and names from 0, so place 50 belongs to p49.
    EXPECT_EQ(board.body.at("entries").back().at("displayName"), "p49");
    EXPECT_EQ(board.body.at("own").at("rank"), 53);
}

// /metrics and the access log count the routes, not every day a client names.
TEST_P(ApiDailyTest, RequestsAreLoggedUnderTheRoutesTemplate)
{
    ApiClient api = Client();
    const std::string token = SignIn(api, "log");
    ASSERT_EQ(Submit(api, token, Today().ToString(), Body(0, 600)).status, 200);
    // Reading a day long closed to results still succeeds, and its date is one that no other
    // request here contains, which makes it easy to search for.
    ASSERT_EQ(api.Get(LeaderboardPath("2020-01-01")).status, 200);
    const auto logged = [&] { return server_->AccessLog(); };
    // The log may lag behind the reply, so it is read again every 20 ms, for about two seconds at
    // most. The leaderboard request was sent last, which is why its entry is the one waited for.
    for (int i = 0; i < 100 && logged().find("leaderboard") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(logged().find("POST /api/word-connect/daily/{date}/result 200"), std::string::npos) << logged();
    EXPECT_NE(logged().find("GET /api/word-connect/daily/{date}/leaderboard 200"), std::string::npos) << logged();
    // The template has taken the date's place, so the literal date must not appear anywhere in the
    // log.
    EXPECT_EQ(logged().find("2020-01-01"), std::string::npos) << logged();
}

// TEST_P only defines the tests; they run for the parameters supplied here.
INSTANTIATE_FOR_EVERY_BACKEND(ApiDailyTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
