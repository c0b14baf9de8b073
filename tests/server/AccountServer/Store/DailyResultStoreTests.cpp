/*
 * Runs the store's daily results on a database backend and compares what it answers with an
 * in-memory model. A test creates accounts through the fixture, submits results to the store and,
 * in the random test, to the model in the same order, then lets the board check compare ranks,
 * totals and first places. The order of submissions matters, because it settles ties that score
 * and time leave open. The remaining tests use small hand-made boards for unknown accounts,
 * migration and the joining of accounts.
 */
#include "server/Support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace Korvel::AccountServer::Testing {
namespace {

const std::string Day = "2025-05-01";
const std::string OtherDay = "2025-05-02";

// The kept results of a day as a plain list, ranked by sorting it.
class BoardModel {
public:
    // Applies a submission as the store should; true when it became the kept result.
    bool Submit(const std::string& account, const DailyResult& result)
    {
        const auto kept = kept_.find(account);
        // A higher score wins, and at an equal score a shorter time does. With 200 points in 30.5
        // kept, 200 in 30.0 replaces it, while 200 in 30.5 again does not, so repeating a result
        // never changes the account's place.
        const bool better = kept == kept_.end() || result.displayScore > kept->second.result.displayScore
            || (result.displayScore == kept->second.result.displayScore
                && result.timeTaken < kept->second.result.timeTaken);
        // The counter advances only when a result is kept, and an improvement takes a new number.
        // If X keeps 200 in 30.0 as number 3 and Y improves to the same values as number 7, Y
        // ranks behind X even if Y played first.
        if (better)
            kept_[account] = Kept{result, ++submissions_};
        return better;
    }
    void Forget(const std::string& account) { kept_.erase(account); }

    std::vector<std::string> Order() const
    {
        std::vector<std::string> order;
        for (const auto& [account, kept] : kept_)
            order.push_back(account);
        // Negating the score lets one ascending comparison put high scores first and then short
        // times: 300 in 31.0 comes before 200 in 30.0. Submission numbers are unique, so two
        // accounts never compare equal and the order is fully determined.
        std::sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
            const Kept& x = kept_.at(a);
            const Kept& y = kept_.at(b);
            return std::tuple(-x.result.displayScore, x.result.timeTaken, x.submission)
                < std::tuple(-y.result.displayScore, y.result.timeTaken, y.submission);
        });
        return order;
    }
    // Throws for an account with no kept result, so callers ask only after a submission or after
    // finding the account in the order.
    const DailyResult& Result(const std::string& account) const { return kept_.at(account).result; }

private:
    struct Kept {
        DailyResult result;
        int submission = 0;
    };
    std::map<std::string, Kept> kept_;
    int submissions_ = 0;
};

class DailyResultStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // Skipping here leaves both pointers null; the test body does not run after a skip in
        // SetUp.
        if (GetParam() == Backend::Postgres && !TestDatabase::PostgresUrl())
            GTEST_SKIP() << TestDatabase::SkipReason();
        database_ = std::make_unique<TestDatabase>(GetParam());
        store_ = database_->Open();
    }

    // An account without credentials whose display name is `name` (a game-services player's
    // unless `player` is false); returns its id.
    std::string Account(const std::string& name, bool player = true)
    {
        NewAccount account;
        // Pads the name with zeros to the twelve characters of the last group, so \"p7\" becomes
        // 0000000000p7. The min keeps the unsigned subtraction from wrapping for a name longer
        // than twelve. Names must differ within a test, since the id is built from nothing else.
        account.id = "00000000-0000-4000-8000-" + std::string(12 - std::min<std::size_t>(12, name.size()), '0') + name;
        account.displayName = name;
        if (player)
            account.gameServicesId = "player-" + name;
        account.progress = "{}";
        EXPECT_TRUE(store_->CreateAccount(account));
        names_[account.id] = name;
        return account.id;
    }

    // Every account's standing and the first places agree with the model.
    void ExpectBoard(const BoardModel& model, const std::vector<std::string>& accounts, int limit)
    {
        const std::vector<std::string> order = model.Order();
        for (const std::string& account : accounts) {
            const DailyLeaderboard board = store_->ReadDailyLeaderboard(Day, limit, account);
            // The total covers the whole board, whatever the limit. A failed ASSERT leaves this
            // helper, not the test that called it.
            ASSERT_EQ(board.total, static_cast<std::int64_t>(order.size()));
            const auto place = std::find(order.begin(), order.end(), account);
            // An account that never played must have no standing of its own, though it still sees
            // the total.
            if (place == order.end()) {
                EXPECT_FALSE(board.own.has_value()) << names_[account];
                continue;
            }
            ASSERT_TRUE(board.own.has_value()) << names_[account];
            EXPECT_EQ(board.own->rank, place - order.begin() + 1) << names_[account];
            EXPECT_EQ(board.own->result, model.Result(account)) << names_[account];
        }
        const DailyLeaderboard board = store_->ReadDailyLeaderboard(Day, limit, "");
        // With 3 kept results and a limit of 10 the list holds 3 entries; with 12 it holds 10. The
        // size is asserted first because the loop indexes the model's order by the entry's
        // position.
        ASSERT_EQ(board.entries.size(), std::min<std::size_t>(order.size(), limit));
        for (std::size_t i = 0; i < board.entries.size(); ++i) {
            const DailyEntry& entry = board.entries[i];
            EXPECT_EQ(entry.rank, static_cast<std::int64_t>(i) + 1);
            EXPECT_EQ(entry.displayName, names_[order[i]]) << "place " << i + 1;
            EXPECT_EQ(entry.displayScore, model.Result(order[i]).displayScore);
            EXPECT_EQ(entry.timeTaken, model.Result(order[i]).timeTaken);
        }
        EXPECT_FALSE(board.own.has_value());
    }

    // Declared before the store, so it is destroyed after it and the database outlives the open
    // store.
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<AccountStore> store_;
    // Display names by account id, for the expected entries and for failure messages.
    std::map<std::string, std::string> names_;
};

// Many submissions with few distinct scores and times, so that most places are decided by the
// time or by who came first; improvements move results between scores.
TEST_P(DailyResultStoreTest, RanksAndTheTopFollowTheOrderOfTheKeptResults)
{
    // A fixed seed makes each run submit the same sequence, so a failing submission number can be
    // reproduced. The draws inside the braces below are evaluated from left to right.
    std::mt19937 random(26);
    std::vector<std::string> accounts;
    for (int i = 0; i < 30; ++i)
        accounts.push_back(Account("p" + std::to_string(i)));
    BoardModel model;
    for (int i = 0; i < 120; ++i) {
        const std::string& account = accounts[random() % 25];  // the last five never play
        // Four scores (0 to 300) and three times (30.0, 30.5, 31.0) give twelve combinations for
        // up to 25 players, which forces ties.
        const DailyResult result{static_cast<int>(100 * (random() % 4)), 30.0 + 0.5 * (random() % 3),
            static_cast<int>(random() % 3)};
        const auto submission = store_->SubmitDailyResult(account, Day, result);
        ASSERT_TRUE(submission.has_value());
        // The model has to take the submission before the next line reads from it. The standing
        // carries the kept result, which is the older one when this submission was no improvement.
        EXPECT_EQ(submission->best, model.Submit(account, result)) << "submission " << i;
        EXPECT_EQ(submission->standing.result, model.Result(account));
    }
    ExpectBoard(model, accounts, 10);

    // Another day is a board of its own.
    ASSERT_TRUE(store_->SubmitDailyResult(accounts[29], OtherDay, DailyResult{900, 10, 0}));
    // This account has no result on the first day, so the repeated check would notice if the other
    // day's 900 points leaked into that board.
    EXPECT_EQ(store_->ReadDailyLeaderboard(OtherDay, 10, accounts[29]).own->rank, 1);
    ExpectBoard(model, accounts, 10);

    // A deleted account's result leaves the board, and the places behind it move up.
    const std::string first = model.Order().front();
    ASSERT_TRUE(store_->DeleteAccount(first));
    model.Forget(first);
    // The deleted account also leaves the list of readers; the former second place is now expected
    // at rank 1.
    accounts.erase(std::find(accounts.begin(), accounts.end(), first));
    ExpectBoard(model, accounts, 10);
}

TEST_P(DailyResultStoreTest, AResultOfAnAccountThatIsGoneIsNotKept)
{
    EXPECT_FALSE(store_->SubmitDailyResult("00000000-0000-4000-8000-00000000dead", Day, DailyResult{100, 40, 0}));
    EXPECT_EQ(store_->ReadDailyLeaderboard(Day, 10, "").total, 0);
}

// A database made before the daily results gains their tables when the server opens it.
TEST_P(DailyResultStoreTest, AnEarlierDatabaseGainsTheDailyResults)
{
    const std::string account = Account("early");
    // Closes the store before its schema is taken back; the next opening has to run the undone
    // migrations again, with the account still there.
    store_.reset();
    database_->UndoMigrationsFrom(4);
    store_ = database_->Open();
    const auto submission = store_->SubmitDailyResult(account, Day, DailyResult{100, 40, 0});
    ASSERT_TRUE(submission.has_value());
    EXPECT_EQ(submission->standing.rank, 1);
    EXPECT_EQ(store_->ReadDailyLeaderboard(Day, 10, account).total, 1);
}

// Joining a game-services account into another keeps, of each day, the better of their results.
TEST_P(DailyResultStoreTest, JoiningAccountsKeepsTheBetterResultOfEachDay)
{
    const std::string source = Account("source");
    const std::string target = Account("target", false);
    const std::string other = Account("other");
    // Both merge callbacks ignore their input, since this test looks only at the daily results.
    const auto keep = [](const std::string&, const std::string&) { return std::string("{}"); };
    const auto submit = [&](const std::string& account, const std::string& day, DailyResult result) {
        ASSERT_TRUE(store_->SubmitDailyResult(account, day, result));
    };
    // On this day the source's 500 beats the target's 400 although it took twice as long.
    submit(source, Day, {500, 40, 1});
    submit(target, Day, {400, 20, 0});
    submit(target, OtherDay, {300, 30, 0});
    // Scores are equal here, so time decides: the target's 30 beats the source's 35. The other
    // account's 32 lies between them, so keeping the wrong result would put the target at rank 2
    // instead of 1.
    submit(source, OtherDay, {300, 35, 0});
    submit(other, OtherDay, {300, 32, 0});
    submit(source, "2025-05-03", {100, 50, 2});

    ASSERT_EQ(store_->JoinAccount(source, target, keep, keep), JoinOutcome::Joined);
    const auto ownOf = [&](const std::string& day) { return store_->ReadDailyLeaderboard(day, 10, target); };
    EXPECT_EQ(ownOf(Day).own->result, (DailyResult{500, 40, 1}));
    // One, not two: the joined accounts must not leave two results on the same day.
    EXPECT_EQ(ownOf(Day).total, 1);
    EXPECT_EQ(ownOf(OtherDay).own->result, (DailyResult{300, 30, 0}));
    EXPECT_EQ(ownOf(OtherDay).own->rank, 1);
    EXPECT_EQ(ownOf(OtherDay).total, 2);
    EXPECT_EQ(ownOf("2025-05-03").own->result, (DailyResult{100, 50, 2}));
    EXPECT_EQ(store_->ReadDailyLeaderboard(OtherDay, 10, other).own->rank, 2);
}

INSTANTIATE_FOR_EVERY_BACKEND(DailyResultStoreTest);

}  // namespace
}  // namespace Korvel::AccountServer::Testing
