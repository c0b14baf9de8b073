#pragma once

#include "AccountServer/Store/DailyLeaderboard.h"
#include "AccountServer/Store/DailyResult.h"
#include "AccountServer/Store/KeptDailyResult.h"
#include "AccountServer/Store/Postgres/PostgresConnection.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

// The daily results on one PostgreSQL connection. The caller holds a transaction around each
// change and a read-only snapshot around a read; these are only the statements.
//
// A rank is 1 + the results of the day with a higher score + those with the same score and a
// lower (time, submission). The first part comes from the per-score counts that the trigger keeps
// (a few hundred rows at most: a level's scores are bounded), the second from the ranking index's
// range of that one score, so neither walks the whole day.
class PostgresDailyResults {
public:
    // One result per account and day; the submission numbers; the counts per score, which the
    // triggers keep in step with every insert, change of score and delete (a deleted account's
    // results go with it). Changes of score only ever go up, so concurrent submissions lock the
    // count rows of a day in the same order.
    static constexpr std::string_view Schema = R"sql(
CREATE TABLE daily_results (
    day DATE NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    display_score INTEGER NOT NULL,
    time_taken DOUBLE PRECISION NOT NULL,
    hints_used INTEGER NOT NULL,
    submission BIGINT NOT NULL,
    PRIMARY KEY (day, account_id)
);
CREATE INDEX daily_results_by_rank ON daily_results (day, display_score DESC, time_taken, submission);
CREATE INDEX daily_results_by_account ON daily_results (account_id);
CREATE SEQUENCE daily_submissions;
CREATE TABLE daily_score_counts (
    day DATE NOT NULL,
    display_score INTEGER NOT NULL,
    results BIGINT NOT NULL,
    PRIMARY KEY (day, display_score)
);
CREATE FUNCTION daily_score_count() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        UPDATE daily_score_counts SET results = results - 1 WHERE day = OLD.day AND display_score = OLD.display_score;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        INSERT INTO daily_score_counts AS counted (day, display_score, results) VALUES (NEW.day, NEW.display_score, 1)
            ON CONFLICT (day, display_score) DO UPDATE SET results = counted.results + 1;
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER daily_results_counted AFTER INSERT OR DELETE ON daily_results
    FOR EACH ROW EXECUTE FUNCTION daily_score_count();
CREATE TRIGGER daily_results_recounted AFTER UPDATE OF day, display_score ON daily_results
    FOR EACH ROW WHEN (OLD.day <> NEW.day OR OLD.display_score <> NEW.display_score)
    EXECUTE FUNCTION daily_score_count();
)sql";

    // False when the account is gone; otherwise it cannot go before the transaction ends.
    static bool LockAccount(PostgresConnection& connection, const std::string& accountId);
    static DailySubmission Submit(
        PostgresConnection& connection, const std::string& accountId, const std::string& day, const DailyResult& result);
    static DailyLeaderboard Read(PostgresConnection& connection, const std::string& day, int limit, const std::string& accountId);
    // Gives the target the source's results, keeping the better one of a day both have.
    static void MoveToAccount(PostgresConnection& connection, const std::string& sourceId, const std::string& targetId);

private:
    static std::optional<KeptDailyResult> Find(
        PostgresConnection& connection, const std::string& accountId, const std::string& day);
    static std::int64_t RankOf(PostgresConnection& connection, const std::string& day, const KeptDailyResult& kept);
};

}  // namespace Korvel::AccountServer
