#pragma once

#include "AccountServer/Store/DailyLeaderboard.h"
#include "AccountServer/Store/DailyResult.h"
#include "AccountServer/Store/KeptDailyResult.h"
#include "AccountServer/Store/Sqlite/SqliteConnection.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The daily results on one SQLite connection. The caller holds the write lock and a transaction
// around each change, and a snapshot around a read; these are only the statements.
//
// A rank is 1 + the results of the day with a higher score + those with the same score and a
// lower (time, submission). The first part comes from the per-score counts that triggers keep
// (a few hundred rows at most: a level's scores are bounded), the second from the ranking
// index's range of that one score, so neither walks the whole day.
class SqliteDailyResults {
public:
    // One result per account and day; the submission numbers; the counts per score, which the
    // triggers keep in step with every insert, change of score and delete (a deleted account's
    // results go with it).
    static constexpr std::string_view Schema = R"sql(
CREATE TABLE daily_results (
    day TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    display_score INTEGER NOT NULL,
    time_taken REAL NOT NULL,
    hints_used INTEGER NOT NULL,
    submission INTEGER NOT NULL,
    PRIMARY KEY (day, account_id)
);
CREATE INDEX daily_results_by_rank ON daily_results (day, display_score DESC, time_taken, submission);
CREATE INDEX daily_results_by_account ON daily_results (account_id);
CREATE TABLE daily_submissions (last INTEGER NOT NULL);
INSERT INTO daily_submissions (last) VALUES (0);
CREATE TABLE daily_score_counts (
    day TEXT NOT NULL,
    display_score INTEGER NOT NULL,
    results INTEGER NOT NULL,
    PRIMARY KEY (day, display_score)
);
CREATE TRIGGER daily_results_counted AFTER INSERT ON daily_results BEGIN
    INSERT INTO daily_score_counts (day, display_score, results) VALUES (new.day, new.display_score, 1)
        ON CONFLICT (day, display_score) DO UPDATE SET results = results + 1;
END;
CREATE TRIGGER daily_results_uncounted AFTER DELETE ON daily_results BEGIN
    UPDATE daily_score_counts SET results = results - 1 WHERE day = old.day AND display_score = old.display_score;
END;
CREATE TRIGGER daily_results_recounted AFTER UPDATE OF day, display_score ON daily_results
    WHEN old.day <> new.day OR old.display_score <> new.display_score BEGIN
    UPDATE daily_score_counts SET results = results - 1 WHERE day = old.day AND display_score = old.display_score;
    INSERT INTO daily_score_counts (day, display_score, results) VALUES (new.day, new.display_score, 1)
        ON CONFLICT (day, display_score) DO UPDATE SET results = results + 1;
END;
)sql";

    // False when the account is gone.
    static bool AccountExists(SqliteConnection& connection, const std::string& accountId);
    static DailySubmission Submit(
        SqliteConnection& connection, const std::string& accountId, const std::string& day, const DailyResult& result);
    static DailyLeaderboard Read(SqliteConnection& connection, const std::string& day, int limit, const std::string& accountId);
    // Gives the target the source's results, keeping the better one of a day both have.
    static void MoveToAccount(SqliteConnection& connection, const std::string& sourceId, const std::string& targetId);

private:
    static std::optional<KeptDailyResult> Find(
        SqliteConnection& connection, const std::string& accountId, const std::string& day);
    static std::int64_t RankOf(SqliteConnection& connection, const std::string& day, const KeptDailyResult& kept);
};

}  // namespace Korvel::AccountServer
