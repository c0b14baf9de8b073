/*
 * Stores one best result per account and day and derives ranks and leaderboards from them. A
 * submission draws a number from a shared counter, is upserted only if it beats the kept result,
 * and is then read back and ranked. Upsert, ranking, leaderboard and account merge share one
 * order: higher score, then lower time, then earlier submission. A change to that order has to be
 * made in all of them, or the ranks of the list and of a single account drift apart.
 */
#include "AccountServer/Store/Sqlite/SqliteDailyResults.h"

#include "AccountServer/Store/StoreError.h"

namespace Korvel::AccountServer {
namespace {

// Expects score, time, hints and submission in four neighbouring columns from `first` on. The
// casts to int lose nothing, as Submit writes these columns from ints.
KeptDailyResult ReadKept(const SqliteQuery& query, int first)
{
    return KeptDailyResult{
        DailyResult{static_cast<int>(query.Integer(first)), query.Real(first + 1), static_cast<int>(query.Integer(first + 2))},
        query.Integer(first + 3)};
}

// Raises the counter and reads it in one statement. A submission that is not kept uses up a number
// too, so gaps are normal; only the order counts.
std::int64_t NextSubmission(SqliteConnection& connection)
{
    auto query = connection.Query("UPDATE daily_submissions SET last = last + 1 RETURNING last");
    if (!query.Step())
        throw StoreError("sqlite: the daily submission counter is missing");
    return query.Integer(0);
}

}  // namespace

bool SqliteDailyResults::AccountExists(SqliteConnection& connection, const std::string& accountId)
{
    auto query = connection.Query("SELECT 1 FROM accounts WHERE id = ?1");
    query.Bind(1, accountId);
    return query.Step();
}

std::optional<KeptDailyResult> SqliteDailyResults::Find(
    SqliteConnection& connection, const std::string& accountId, const std::string& day)
{
    auto query = connection.Query("SELECT display_score, time_taken, hints_used, submission FROM daily_results "
                                  "WHERE day = ?1 AND account_id = ?2");
    query.Bind(1, day).Bind(2, accountId);
    // The primary key (day, account_id) allows one row at most, so a single step is enough.
    if (!query.Step())
        return std::nullopt;
    return ReadKept(query, 0);
}

// With results of 90, 80 in 30 s and 80 in 40 s, the last one gets 1 + 1 higher score + 1 faster
// at the same score = 3. The comparison is strict, so a result does not count itself, and COALESCE
// turns the NULL sum of a day without higher scores into 0.
std::int64_t SqliteDailyResults::RankOf(SqliteConnection& connection, const std::string& day, const KeptDailyResult& kept)
{
    auto query = connection.Query(
        "SELECT 1 + (SELECT COALESCE(SUM(results), 0) FROM daily_score_counts WHERE day = ?1 AND display_score > ?2) "
        "+ (SELECT COUNT(*) FROM daily_results WHERE day = ?1 AND display_score = ?2 "
        "AND (time_taken, submission) < (?3, ?4))");
    // The score is widened explicitly because a plain int converts equally well to the int64 and
    // double overloads of Bind, which would not compile.
    query.Bind(1, day)
        .Bind(2, std::int64_t{kept.result.displayScore})
        .Bind(3, kept.result.timeTaken)
        .Bind(4, kept.submission);
    query.Step();
    return query.Integer(0);
}

// Against a kept 80 in 40 s, a new 80 in 35 s replaces it, while another 80 in 40 s changes
// nothing and keeps the older submission number, and with it the better place in a tie.
DailySubmission SqliteDailyResults::Submit(
    SqliteConnection& connection, const std::string& accountId, const std::string& day, const DailyResult& result)
{
    const std::int64_t submission = NextSubmission(connection);
    auto upsert = connection.Query(
        "INSERT INTO daily_results (day, account_id, display_score, time_taken, hints_used, submission) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (day, account_id) DO UPDATE SET "
        "display_score = excluded.display_score, time_taken = excluded.time_taken, "
        "hints_used = excluded.hints_used, submission = excluded.submission "
        "WHERE excluded.display_score > display_score "
        "OR (excluded.display_score = display_score AND excluded.time_taken < time_taken) "
        "RETURNING submission");
    upsert.Bind(1, day)
        .Bind(2, accountId)
        .Bind(3, std::int64_t{result.displayScore})
        .Bind(4, result.timeTaken)
        .Bind(5, std::int64_t{result.hintsUsed})
        .Bind(6, submission);
    // The changes are made at the first step; a row comes back only when the result was kept.
    const bool best = upsert.Step();
    // Read back rather than taken from `result`: after a losing submission the standing to report
    // is that of the older, better one.
    const std::optional<KeptDailyResult> kept = Find(connection, accountId, day);
    if (!kept)
        throw StoreError("sqlite: a daily result vanished while it was written");
    return DailySubmission{DailyStanding{kept->result, RankOf(connection, day, *kept)}, best};
}

// Total, entries and own standing come from separate queries, so they agree only within one
// snapshot.
DailyLeaderboard SqliteDailyResults::Read(
    SqliteConnection& connection, const std::string& day, int limit, const std::string& accountId)
{
    DailyLeaderboard board;
    {
        auto total = connection.Query("SELECT COALESCE(SUM(results), 0) FROM daily_score_counts WHERE day = ?1");
        total.Bind(1, day);
        total.Step();
        board.total = total.Integer(0);
    }
    {
        auto top = connection.Query(
            "SELECT a.display_name, r.display_score, r.time_taken FROM daily_results r "
            "JOIN accounts a ON a.id = r.account_id WHERE r.day = ?1 "
            "ORDER BY r.display_score DESC, r.time_taken, r.submission LIMIT ?2");
        top.Bind(1, day).Bind(2, std::int64_t{limit});
        // An entry's rank is its position in the list, which matches RankOf because both use the
        // same order and submission numbers break the ties.
        while (top.Step())
            board.entries.push_back(DailyEntry{static_cast<std::int64_t>(board.entries.size()) + 1, top.Text(0),
                static_cast<int>(top.Integer(1)), top.Real(2)});
    }
    // An empty id asks for the list alone. Otherwise the own standing is filled in even when it
    // lies beyond `limit`, and stays unset without a result that day.
    if (!accountId.empty())
        if (const auto kept = Find(connection, accountId, day))
            board.own = DailyStanding{kept->result, RankOf(connection, day, *kept)};
    return board;
}

// If the source has 80 in 30 s and the target 80 in 40 s on one day, the first delete drops the
// target's row and the update moves the source's. The ids must differ: for a single account the
// second delete would match all its results.
void SqliteDailyResults::MoveToAccount(SqliteConnection& connection, const std::string& sourceId, const std::string& targetId)
{
    // The target's results that the source's beat go, then the source's that lost; the rest move.
    connection
        .Query("DELETE FROM daily_results WHERE account_id = ?2 AND EXISTS (SELECT 1 FROM daily_results s "
               "WHERE s.account_id = ?1 AND s.day = daily_results.day AND (s.display_score > daily_results.display_score "
               "OR (s.display_score = daily_results.display_score AND (s.time_taken, s.submission) "
               "< (daily_results.time_taken, daily_results.submission))))")
        .Bind(1, sourceId)
        .Bind(2, targetId)
        .Run();
    // Any day both accounts still share is one the source lost, so no scores are compared here.
    connection
        .Query("DELETE FROM daily_results WHERE account_id = ?1 "
               "AND day IN (SELECT day FROM daily_results WHERE account_id = ?2)")
        .Bind(1, sourceId)
        .Bind(2, targetId)
        .Run();
    // No shared day is left, so the primary key cannot collide. Day and score stay as they are, so
    // the count triggers have nothing to do.
    connection.Query("UPDATE daily_results SET account_id = ?2 WHERE account_id = ?1").Bind(1, sourceId).Bind(2, targetId).Run();
}

}  // namespace Korvel::AccountServer
