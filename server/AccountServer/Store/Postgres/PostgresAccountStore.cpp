/*
 * Keeps accounts, sessions, wallets, daily results, attempt counters and shared secrets in
 * PostgreSQL. Construction migrates the schema before any other call can run. Each operation
 * passes through Use, which lends it a pooled connection and may run it a second time after a lost
 * connection, so callbacks handed in must tolerate being called twice. Changes that read before
 * they write lock the account row inside a transaction, while simple writes are single statements
 * sent through RunWrite. Leaving a transaction early without Commit is how an operation gives up
 * without changing anything.
 */
#include "AccountServer/Store/Postgres/PostgresAccountStore.h"

#include "AccountServer/Store/CredentialLinkRules.h"
#include "AccountServer/Store/IdentifierRekey.h"
#include "AccountServer/Store/Migration.h"
#include "AccountServer/Store/Postgres/PostgresConnectionLost.h"
#include "AccountServer/Store/Postgres/PostgresDailyResults.h"
#include "AccountServer/Store/Postgres/PostgresTransaction.h"
#include "Engine/Core/Log.h"

#include <array>

namespace Korvel::AccountServer {
namespace {

// Steps stay in ascending order, because MigrationPlan::Pending takes the last entry as the newest
// version. A new step goes at the end and the array size grows with it. Step 3 also recomputes
// identifier keys once its tables exist.
constexpr std::array<Migration, 4> Migrations{{
    {1, R"sql(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL,
    identifier TEXT,
    identifier_key TEXT UNIQUE,
    password_hash TEXT,
    game_services_id TEXT UNIQUE,
    progress TEXT NOT NULL,
    revision BIGINT NOT NULL DEFAULT 0,
    created_at BIGINT NOT NULL
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    created_at BIGINT NOT NULL,
    last_used_at BIGINT NOT NULL
);
CREATE INDEX sessions_by_account ON sessions(account_id);
CREATE INDEX sessions_by_last_use ON sessions(last_used_at);
)sql"},
    // The coin counters of every device, beside the progress.
    {2, R"sql(ALTER TABLE accounts ADD COLUMN wallet TEXT NOT NULL DEFAULT '{"devices":[]}';)sql"},
    {3, SharedStateTables, true},
    // The daily puzzle's results and leaderboard.
    {4, PostgresDailyResults::Schema},
}};

// Serialises schema changes of servers that start at the same time on one database.
constexpr std::string_view MigrationLock = "SELECT pg_advisory_xact_lock(4242001)";

// Enough for the worker threads' short statements; beyond it a request waits its turn.
constexpr std::size_t MaxConnections = 32;

// A macro rather than a constant, so that the compiler can join it with the neighbouring string
// literals. ReadAccount reads these columns by position, so both must change together, as must the
// column list in FindSession.
#define ACCOUNT_COLUMNS "id, display_name, identifier, password_hash, game_services_id, progress, revision"

constexpr std::string_view SelectById = "SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE id = $1";
// FOR UPDATE holds the row until the transaction ends, so this query is of use only inside one;
// outside, the lock would be gone as soon as the statement finished.
constexpr std::string_view LockById = "SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE id = $1 FOR UPDATE";

// `first` is the result column where the account's fields begin, for queries that put other
// columns ahead of them. Only row 0 is read, so the caller must have checked that there is one.
Account ReadAccount(const PostgresResult& result, int first = 0)
{
    Account account;
    account.id = result.Text(0, first);
    account.displayName = result.Text(0, first + 1);
    account.identifier = result.OptionalText(0, first + 2);
    account.passwordHash = result.OptionalText(0, first + 3);
    account.gameServicesId = result.OptionalText(0, first + 4);
    account.progress = result.Text(0, first + 5);
    account.revision = result.Integer(0, first + 6);
    return account;
}

// Looks at the first row only, which is enough because the queries used here filter on the primary
// key or on a UNIQUE column. The SQL must take the key as $1.
std::optional<Account> FindIn(PostgresConnection& connection, std::string_view sql, const std::string& key)
{
    const PostgresResult result = connection.Run(sql, {key});
    if (result.Rows() == 0)
        return std::nullopt;
    return ReadAccount(result);
}

// Expects window_start and then attempts, the order in which both CountAttempt and FindAttempts
// ask for them.
AttemptWindow ReadWindow(const PostgresResult& result)
{
    return AttemptWindow{result.Integer(0, 0), static_cast<int>(result.Integer(0, 1))};
}

// An empty table gives 0 instead of NULL, which makes every migration pending on a new database.
int SchemaVersionIn(PostgresConnection& connection)
{
    return static_cast<int>(connection.Run("SELECT COALESCE(MAX(version), 0) FROM schema_migrations").Integer(0, 0));
}

void RekeyIdentifiers(PostgresConnection& connection)
{
    // Oldest first, as IdentifierRekey::For requires; the id settles equal creation times so that
    // the outcome does not depend on row order. Accounts without credentials have no key and are
    // left out.
    const PostgresResult rows = connection.Run(
        "SELECT id, identifier, identifier_key FROM accounts WHERE identifier_key IS NOT NULL ORDER BY created_at, id");
    std::vector<IdentifierRekey::Stored> accounts;
    for (int row = 0; row < rows.Rows(); ++row)
        accounts.push_back({rows.Text(row, 0), rows.Text(row, 1), rows.Text(row, 2)});
    // Written one at a time in plan order: a key that one account gives up may be taken by a later
    // one, and the reverse order would break the UNIQUE constraint.
    for (const auto& [id, key] : IdentifierRekey::For(accounts).updates)
        connection.Run("UPDATE accounts SET identifier_key = $2 WHERE id = $1", {id, key});
}

// The wallet column is NOT NULL, so an empty result means that the account does not exist, not
// that it has no wallet.
std::optional<std::string> WalletIn(PostgresConnection& connection, std::string_view sql, const std::string& accountId)
{
    const PostgresResult result = connection.Run(sql, {accountId});
    if (result.Rows() == 0)
        return std::nullopt;
    return result.Text(0, 0);
}

constexpr std::string_view SelectWallet = "SELECT wallet FROM accounts WHERE id = $1";

}  // namespace

// The factory keeps its own copies of the address and password, because the pool opens further
// connections long after the constructor's arguments are gone. An exception from Migrate leaves no
// store behind.
PostgresAccountStore::PostgresAccountStore(const std::string& url, const std::string& password)
    : pool_([url, password] { return std::make_unique<PostgresConnection>(url, password); }, MaxConnections)
{
    Migrate();
}

template <typename Work>
auto PostgresAccountStore::Use(Work work) -> decltype(work(std::declval<PostgresConnection&>()))
{
    for (int attempt = 0;; ++attempt) {
        // Acquire stands outside the try, so a failure to open a connection goes straight to the
        // caller and is not retried. The lease ends with each pass, handing its connection back
        // before the next pass asks for one.
        auto connection = pool_.Acquire();
        try {
            return work(*connection);
        } catch (const PostgresConnectionLost& lost) {
            // The database went away under this connection (a restart, a failover), and the idle
            // ones went with it. What ran on a broken connection is rolled back (or, if the break
            // came after COMMIT, in place, and every operation here may run twice: merges and
            // deletes come out the same, an insert reports its clash); a second loss is the caller's.
            pool_.DropIdle();
            // Attempt 0 falls through to the warning and loops; attempt 1 rethrows, so the work
            // runs at most twice.
            if (attempt > 0)
                throw;
            Engine::Log::Warning(std::string("reconnecting to the database after: ") + lost.what());
        }
    }
}

// All pending steps and their version rows commit together, so a failing step leaves the schema as
// it was. A database at version 2 runs step 3, rekeys, records 3, then runs and records step 4.
void PostgresAccountStore::Migrate()
{
    Use([](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // Taken before the version is read, so that a server which had to wait does not plan from
        // a version another is still changing. The lock belongs to the transaction and ends with
        // it.
        connection.Execute(MigrationLock);
        // This table cannot be a migration itself, since the current version is read from it
        // before any step is chosen.
        connection.Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, "
                           "applied_at TIMESTAMPTZ NOT NULL DEFAULT now())");
        for (const Migration& migration : MigrationPlan::Pending(SchemaVersionIn(connection), Migrations)) {
            connection.Execute(migration.sql);
            if (migration.rekeyIdentifiers)
                RekeyIdentifiers(connection);
            connection.Run("INSERT INTO schema_migrations (version) VALUES ($1)", {std::to_string(migration.version)});
        }
        transaction.Commit();
    });
}

int PostgresAccountStore::SchemaVersion()
{
    return Use([](PostgresConnection& connection) { return SchemaVersionIn(connection); });
}

// Leaves clashes to the UNIQUE columns instead of looking first, since another insert could slip
// in between lookup and write. The revision starts at 0 and the wallet takes its column default.
bool PostgresAccountStore::CreateAccount(const NewAccount& account)
{
    return Use([&](PostgresConnection& connection) {
        return connection
            .TryRun("INSERT INTO accounts (id, display_name, identifier, identifier_key, password_hash, "
                    "game_services_id, progress, revision, created_at) VALUES ($1, $2, $3, $4, $5, $6, $7, 0, $8)",
                {account.id, account.displayName, account.identifier, account.identifierKey, account.passwordHash,
                    account.gameServicesId, account.progress, std::to_string(account.createdAt)})
            .has_value();
    });
}

// The SQL must select ACCOUNT_COLUMNS in order and take a single parameter.
std::optional<Account> PostgresAccountStore::FindWhere(std::string_view sql, const std::string& key)
{
    return Use([&](PostgresConnection& connection) { return FindIn(connection, sql, key); });
}

std::optional<Account> PostgresAccountStore::FindById(const std::string& id) { return FindWhere(SelectById, id); }

std::optional<Account> PostgresAccountStore::FindByIdentifierKey(const std::string& identifierKey)
{
    return FindWhere("SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE identifier_key = $1", identifierKey);
}

std::optional<Account> PostgresAccountStore::FindByGameServicesId(const std::string& gameServicesId)
{
    return FindWhere("SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE game_services_id = $1", gameServicesId);
}

// The row stays locked from read to write, so concurrent changes to one account follow one another
// and none is overwritten. `change` runs while the lock is held and should therefore be short.
std::optional<Account> PostgresAccountStore::ChangeProgress(const std::string& accountId, const ProgressChange& change)
{
    return Use([&](PostgresConnection& connection) -> std::optional<Account> {
        PostgresTransaction transaction(connection);
        auto current = FindIn(connection, LockById, accountId);
        if (!current)
            return std::nullopt;
        const std::string progress = change(current->progress);
        // Unchanged progress writes nothing and keeps the revision, so a revision held elsewhere
        // for ReplaceProgress still matches.
        if (progress == current->progress)
            return current;
        connection.Run("UPDATE accounts SET progress = $2, revision = revision + 1 WHERE id = $1", {accountId, progress});
        transaction.Commit();
        // Brings the copy read earlier in line with the row, without a second query; the lock
        // guarantees that the stored revision was the one read, so 7 becomes 8 in both.
        current->progress = progress;
        ++current->revision;
        return current;
    });
}

// Writes only if the caller's revision is still current. Of two callers holding revision 7, the
// first moves the row to 8 and the second matches no row and gets false. A missing account gives
// false as well.
bool PostgresAccountStore::ReplaceProgress(const std::string& accountId, std::int64_t revision,
    const std::string& progress)
{
    return RunWrite("UPDATE accounts SET progress = $3, revision = revision + 1 WHERE id = $1 AND revision = $2",
               {accountId, std::to_string(revision), progress})
        > 0;
}


std::optional<std::string> PostgresAccountStore::FindWallet(const std::string& accountId)
{
    return Use([&](PostgresConnection& connection) { return WalletIn(connection, SelectWallet, accountId); });
}

// Locks and rewrites like ChangeProgress, but leaves the revision alone, as that counts progress
// changes and joins only. The wallet is written even when `change` returns it unaltered.
std::optional<std::string> PostgresAccountStore::ChangeWallet(const std::string& accountId, const WalletChange& change)
{
    return Use([&](PostgresConnection& connection) -> std::optional<std::string> {
        PostgresTransaction transaction(connection);
        const auto stored = WalletIn(connection, "SELECT wallet FROM accounts WHERE id = $1 FOR UPDATE", accountId);
        if (!stored)
            return std::nullopt;
        std::string wallet = change(*stored);
        connection.Run("UPDATE accounts SET wallet = $2 WHERE id = $1", {accountId, wallet});
        transaction.Commit();
        return wallet;
    });
}

AttachOutcome PostgresAccountStore::AttachCredentials(const std::string& accountId, const std::string& identifier,
    const std::string& identifierKey, const std::string& passwordHash)
{
    return Use([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // With the row locked, a second attach to the same account waits, then sees the first
        // one's credentials and is refused.
        const auto account = FindIn(connection, LockById, accountId);
        if (const auto refused = CredentialLinkRules::RefuseAttach(account))
            return *refused;
        const auto updated = connection.TryRun(
            "UPDATE accounts SET identifier = $2, identifier_key = $3, password_hash = $4 WHERE id = $1",
            {accountId, identifier, identifierKey, passwordHash});
        // Of the columns written only identifier_key is UNIQUE, so a clash means another account
        // has it. PostgreSQL accepts no further work in a transaction after a failed statement, so
        // this leaves without Commit.
        if (!updated)
            return AttachOutcome::IdentifierTaken;
        transaction.Commit();
        return AttachOutcome::Attached;
    });
}

JoinOutcome PostgresAccountStore::JoinAccount(const std::string& sourceId, const std::string& targetId,
    const ProgressJoin& join, const WalletJoin& joinWallets)
{
    return Use([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // Rows are locked in id order, so two joins of the same pair cannot deadlock.
        const bool sourceFirst = sourceId < targetId;
        // Rows arrive in id order, not by role: with source "b" and target "a", `first` holds the
        // target, and the references below put the roles right.
        auto first = FindIn(connection, LockById, sourceFirst ? sourceId : targetId);
        auto second = FindIn(connection, LockById, sourceFirst ? targetId : sourceId);
        const auto& source = sourceFirst ? first : second;
        const auto& target = sourceFirst ? second : first;
        if (const auto refused = CredentialLinkRules::RefuseJoin(source, target))
            return *refused;
        const std::string progress = join(target->progress, source->progress);
        // Both rows are known to exist and are locked by now, so the wallets can be dereferenced
        // and cannot change before the write. Target comes before source, as in the progress join.
        const std::string wallet =
            joinWallets(*WalletIn(connection, SelectWallet, targetId), *WalletIn(connection, SelectWallet, sourceId));
        // Sessions move before the delete, because ON DELETE CASCADE would otherwise remove them
        // and sign the player out.
        connection.Run("UPDATE sessions SET account_id = $2 WHERE account_id = $1", {sourceId, targetId});
        PostgresDailyResults::MoveToAccount(connection, sourceId, targetId);
        connection.Run("DELETE FROM accounts WHERE id = $1", {sourceId});
        // Runs after the delete, since game_services_id is UNIQUE and the source row would still
        // hold the id being passed on. COALESCE keeps the target's own id if it has one.
        connection.Run("UPDATE accounts SET progress = $2, revision = revision + 1, "
                       "game_services_id = COALESCE(game_services_id, $3), wallet = $4 WHERE id = $1",
            {targetId, progress, source->gameServicesId, wallet});
        transaction.Commit();
        return JoinOutcome::Joined;
    });
}

std::optional<DailySubmission> PostgresAccountStore::SubmitDailyResult(
    const std::string& accountId, const std::string& day, const DailyResult& result)
{
    return Use([&](PostgresConnection& connection) -> std::optional<DailySubmission> {
        PostgresTransaction transaction(connection);
        // An account that is gone ends the submission before anything is written.
        if (!PostgresDailyResults::LockAccount(connection, accountId))
            return std::nullopt;
        const DailySubmission submission = PostgresDailyResults::Submit(connection, accountId, day, result);
        transaction.Commit();
        return submission;
    });
}

DailyLeaderboard PostgresAccountStore::ReadDailyLeaderboard(const std::string& day, int limit, const std::string& accountId)
{
    return Use([&](PostgresConnection& connection) {
        // One snapshot covers all of Read, so the total, the top places and the reader's own rank
        // fit together even while results are being submitted.
        PostgresTransaction snapshot(connection, PostgresTransaction::Snapshot);
        DailyLeaderboard board = PostgresDailyResults::Read(connection, day, limit, accountId);
        snapshot.Commit();
        return board;
    });
}

// Sends one statement outside any explicit transaction, so it commits by itself. The affected row
// count lets callers tell a missing row from a successful write.
int PostgresAccountStore::RunWrite(std::string_view sql, const PostgresConnection::Parameters& parameters)
{
    return Use([&](PostgresConnection& connection) { return connection.Run(sql, parameters).AffectedRows(); });
}

bool PostgresAccountStore::SetDisplayName(const std::string& accountId, const std::string& displayName)
{
    return RunWrite("UPDATE accounts SET display_name = $2 WHERE id = $1", {accountId, displayName}) > 0;
}

// Sessions go with the account through ON DELETE CASCADE.
bool PostgresAccountStore::DeleteAccount(const std::string& accountId)
{
    return RunWrite("DELETE FROM accounts WHERE id = $1", {accountId}) > 0;
}

void PostgresAccountStore::CreateSession(const std::string& tokenHash, const std::string& accountId, std::int64_t now)
{
    // $3 fills both times, so a new session counts as last used at its creation. The foreign key
    // rejects an account id that does not exist.
    RunWrite("INSERT INTO sessions (token_hash, account_id, created_at, last_used_at) VALUES ($1, $2, $3, $3)",
        {tokenHash, accountId, std::to_string(now)});
}

std::optional<SessionLookup> PostgresAccountStore::FindSession(const std::string& tokenHash)
{
    return Use([&](PostgresConnection& connection) -> std::optional<SessionLookup> {
        const PostgresResult result = connection.Run(
            "SELECT s.last_used_at, a.id, a.display_name, a.identifier, a.password_hash, a.game_services_id, "
            "a.progress, a.revision FROM sessions s JOIN accounts a ON a.id = s.account_id WHERE s.token_hash = $1",
            {tokenHash});
        if (result.Rows() == 0)
            return std::nullopt;
        // Column 0 is the session's last use, so the account's fields start at column 1.
        return SessionLookup{ReadAccount(result, 1), result.Integer(0, 0)};
    });
}

void PostgresAccountStore::TouchSession(const std::string& tokenHash, std::int64_t now)
{
    RunWrite("UPDATE sessions SET last_used_at = $2 WHERE token_hash = $1", {tokenHash, std::to_string(now)});
}

void PostgresAccountStore::DeleteSession(const std::string& tokenHash)
{
    RunWrite("DELETE FROM sessions WHERE token_hash = $1", {tokenHash});
}

void PostgresAccountStore::DeleteSessionsOf(const std::string& accountId)
{
    RunWrite("DELETE FROM sessions WHERE account_id = $1", {accountId});
}

void PostgresAccountStore::DeleteSessionsUnusedSince(std::int64_t cutoff)
{
    // Strictly earlier: a session last used exactly at the cutoff stays.
    RunWrite("DELETE FROM sessions WHERE last_used_at < $1", {std::to_string(cutoff)});
}

// Counts in one statement, so simultaneous attempts on a key are all counted. Both CASEs see the
// old row and agree on whether its window is over. With a window of 60 seconds started at 1000, an
// attempt at 1059 adds one, while one at 1060 starts a new window there with a count of 1.
AttemptWindow PostgresAccountStore::CountAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds)
{
    return Use([&](PostgresConnection& connection) {
        return ReadWindow(connection.Run(
            "INSERT INTO attempt_counters (counter_key, window_start, attempts) VALUES ($1, $2, 1) "
            "ON CONFLICT (counter_key) DO UPDATE SET "
            "window_start = CASE WHEN attempt_counters.window_start + $3 <= $2 THEN $2 "
            "ELSE attempt_counters.window_start END, "
            "attempts = CASE WHEN attempt_counters.window_start + $3 <= $2 THEN 1 "
            "ELSE attempt_counters.attempts + 1 END "
            "RETURNING window_start, attempts",
            {key, std::to_string(now), std::to_string(windowSeconds)}));
    });
}

// Returns the counter as stored, even if its window has run out; the caller has to compare
// window_start with the time.
std::optional<AttemptWindow> PostgresAccountStore::FindAttempts(const std::string& key)
{
    return Use([&](PostgresConnection& connection) -> std::optional<AttemptWindow> {
        const PostgresResult result =
            connection.Run("SELECT window_start, attempts FROM attempt_counters WHERE counter_key = $1", {key});
        if (result.Rows() == 0)
            return std::nullopt;
        return ReadWindow(result);
    });
}

void PostgresAccountStore::ClearAttempts(const std::string& key)
{
    RunWrite("DELETE FROM attempt_counters WHERE counter_key = $1", {key});
}

void PostgresAccountStore::DeleteAttemptsBefore(std::int64_t cutoff)
{
    // Goes by the window's start, not its end, so a cutoff less than a window length ago would
    // also delete counters still in use.
    RunWrite("DELETE FROM attempt_counters WHERE window_start < $1", {std::to_string(cutoff)});
}

std::string PostgresAccountStore::SharedSecret(const std::string& name, const std::string& candidate)
{
    return Use([&](PostgresConnection& connection) {
        // The first candidate stored wins and later ones are ignored. Reading the row back,
        // instead of returning `candidate`, gives every server on this database the same secret.
        connection.Run("INSERT INTO server_secrets (name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
            {name, candidate});
        return connection.Run("SELECT value FROM server_secrets WHERE name = $1", {name}).Text(0, 0);
    });
}

// Passes through Use, so a single dropped connection is replaced quietly and only a failure to
// reach the database again gets out as an exception.
void PostgresAccountStore::Ping()
{
    Use([](PostgresConnection& connection) { connection.Execute("SELECT 1"); });
}

}  // namespace Korvel::AccountServer
