/*
 * Stores each account's best result of a day and works out ranks and leaderboards from it in SQL.
 * Submit writes with one upsert, then reads back the kept row with Find and ranks it with RankOf;
 * Read uses the same two for the asking account. Ordering is the same throughout: higher score,
 * then lower time, then earlier submission. The methods keep no state and open no transaction, so
 * several statements agree only inside the one the caller holds.
 */
#include "AccountServer/Store/Postgres/PostgresDailyResults.h"

#include "AccountServer/Store/StoreError.h"

#include <array>
#include <charconv>

namespace Korvel::AccountServer {
namespace {

// The shortest text that reads back as the same double.
std::string Number(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough. An exact round
    // trip matters because RankOf compares times for equality.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), end);
}

// Expects the columns in the order of Find's SELECT: score, time, hints, submission.
KeptDailyResult ReadKept(const PostgresResult& rows, int row)
{
    return KeptDailyResult{DailyResult{static_cast<int>(rows.Integer(row, 0)), rows.Real(row, 1),
                               static_cast<int>(rows.Integer(row, 2))},
        rows.Integer(row, 3)};
}

}  // namespace

bool PostgresDailyResults::LockAccount(PostgresConnection& connection, const std::string& accountId)
{
    // FOR KEY SHARE holds off a delete of the account but lets updates of its non-key columns go
    // on.
    return connection.Run("SELECT 1 FROM accounts WHERE id = $1 FOR KEY SHARE", {accountId}).Rows() > 0;
}

std::optional<KeptDailyResult> PostgresDailyResults::Find(
    PostgresConnection& connection, const std::string& accountId, const std::string& day)
{
    const PostgresResult rows = connection.Run("SELECT display_score, time_taken, hints_used, submission FROM daily_results "
                                               "WHERE day = $1::date AND account_id = $2",
        {day, accountId});
    if (rows.Rows() == 0)
        return std::nullopt;
    return ReadKept(rows, 0);
}

std::int64_t PostgresDailyResults::RankOf(PostgresConnection& connection, const std::string& day, const KeptDailyResult& kept)
{
    // With counts of 2 at score 100 and 3 at score 90, a result of 90 that has one faster result
    // at its score ranks 1 + 2 + 1 = 4. The comparison is strict, so the result does not count
    // itself, and COALESCE covers a day without higher scores.
    return connection
        .Run("SELECT 1 + (SELECT COALESCE(SUM(results), 0) FROM daily_score_counts "
             "WHERE day = $1::date AND display_score > $2::integer) "
             "+ (SELECT COUNT(*) FROM daily_results WHERE day = $1::date AND display_score = $2::integer "
             "AND (time_taken, submission) < ($3::double precision, $4::bigint))",
            {day, std::to_string(kept.result.displayScore), Number(kept.result.timeTaken), std::to_string(kept.submission)})
        .Integer(0, 0);
}

DailySubmission PostgresDailyResults::Submit(
    PostgresConnection& connection, const std::string& accountId, const std::string& day, const DailyResult& result)
{
    // One statement: a concurrent first submission of the same account waits for this one and
    // then compares with it.
    const bool best = connection
                          .Run("INSERT INTO daily_results AS kept "
                               "(day, account_id, display_score, time_taken, hints_used, submission) "
                               "VALUES ($1::date, $2, $3, $4, $5, nextval('daily_submissions')) "
                               "ON CONFLICT (day, account_id) DO UPDATE SET "
                               "display_score = excluded.display_score, time_taken = excluded.time_taken, "
                               "hints_used = excluded.hints_used, submission = excluded.submission "
                               "WHERE excluded.display_score > kept.display_score "
                               "OR (excluded.display_score = kept.display_score AND excluded.time_taken < kept.time_taken) "
                               "RETURNING submission",
                              {day, accountId, std::to_string(result.displayScore), Number(result.timeTaken),
                                  std::to_string(result.hintsUsed)})
                          .Rows()
        > 0;
    // When the WHERE of the upsert refuses the new result, RETURNING gives no row and best is
    // false. With 90 in 12.5 kept, 90 in 11 replaces it, but another 90 in 12.5 does not, so the
    // earlier submission stays. Either way the kept row is read back, since it may not be the one
    // submitted.
    const std::optional<KeptDailyResult> kept = Find(connection, accountId, day);
    if (!kept)
        throw StoreError("postgresql: a daily result vanished while it was written");
    return DailySubmission{DailyStanding{kept->result, RankOf(connection, day, *kept)}, best};
}

DailyLeaderboard PostgresDailyResults::Read(
    PostgresConnection& connection, const std::string& day, int limit, const std::string& accountId)
{
    DailyLeaderboard board;
    board.total =
        connection.Run("SELECT COALESCE(SUM(results), 0) FROM daily_score_counts WHERE day = $1::date", {day}).Integer(0, 0);
    const PostgresResult top = connection.Run(
        "SELECT a.display_name, r.display_score, r.time_taken FROM daily_results r "
        "JOIN accounts a ON a.id = r.account_id WHERE r.day = $1::date "
        "ORDER BY r.display_score DESC, r.time_taken, r.submission LIMIT $2::integer",
        {day, std::to_string(limit)});
    // The ORDER BY uses the same keys as RankOf, so the row's position is its rank. Submission
    // numbers come from a sequence and break the last ties.
    for (int row = 0; row < top.Rows(); ++row)
        board.entries.push_back(DailyEntry{row + 1, top.Text(row, 0), static_cast<int>(top.Integer(row, 1)), top.Real(row, 2)});
    // An account without a result that day gets no standing of its own.
    if (!accountId.empty())
        if (const auto kept = Find(connection, accountId, day))
            board.own = DailyStanding{kept->result, RankOf(connection, day, *kept)};
    return board;
}

void PostgresDailyResults::MoveToAccount(
    PostgresConnection& connection, const std::string& sourceId, const std::string& targetId)
{
    // The target's results that the source's beat go, then the source's that lost; the rest move.
    connection.Run("DELETE FROM daily_results t USING daily_results s WHERE t.account_id = $2 AND s.account_id = $1 "
                   "AND s.day = t.day AND (s.display_score > t.display_score OR (s.display_score = t.display_score "
                   "AND (s.time_taken, s.submission) < (t.time_taken, t.submission)))",
        {sourceId, targetId});
    // After the first delete, a day both accounts still have is one the target won. If the source
    // has 90 and the target 80, the target's row is already gone; if the target has 95, the
    // source's goes here.
    connection.Run("DELETE FROM daily_results s USING daily_results t WHERE s.account_id = $1 AND t.account_id = $2 "
                   "AND s.day = t.day",
        {sourceId, targetId});
    // No day is shared any more, so the primary key (day, account_id) cannot clash. Scores and
    // days stay as they are, so the counts need no change.
    connection.Run("UPDATE daily_results SET account_id = $2 WHERE account_id = $1", {sourceId, targetId});
}

}  // namespace Korvel::AccountServer
