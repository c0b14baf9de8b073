/*
 * Keeps accounts, sessions, wallets, daily results, attempt counters and server secrets in one
 * SQLite file. Each writing method takes writeMutex_ first and a pooled connection second, so
 * writers go one at a time and a waiting writer holds no connection; plain reads take only a
 * connection. Methods that read and then write do both inside one SqliteTransaction and commit at
 * the end, while single statements need none. The constructor creates the file and migrates it
 * before other methods can use the tables.
 */
#include "AccountServer/Store/Sqlite/SqliteAccountStore.h"

#include "AccountServer/Store/CredentialLinkRules.h"
#include "AccountServer/Store/IdentifierRekey.h"
#include "AccountServer/Store/Migration.h"
#include "AccountServer/Store/Sqlite/SqliteDailyResults.h"
#include "AccountServer/Store/Sqlite/SqliteTransaction.h"
#include "AccountServer/Store/StoreError.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

namespace Korvel::AccountServer {
namespace {

// Migrate records each version it has run and starts from the highest one, so a schema change
// belongs in a new entry with a higher number. An account may lack an identifier or a game
// services id: UNIQUE lets many rows hold NULL.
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
    revision INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL,
    last_used_at INTEGER NOT NULL
);
CREATE INDEX sessions_by_account ON sessions(account_id);
CREATE INDEX sessions_by_last_use ON sessions(last_used_at);
)sql"},
    // The coin counters of every device, beside the progress.
    {2, R"sql(ALTER TABLE accounts ADD COLUMN wallet TEXT NOT NULL DEFAULT '{"devices":[]}';)sql"},
    {3, SharedStateTables, true},
    // The daily puzzle's results and leaderboard.
    {4, SqliteDailyResults::Schema},
}};

// ReadAccount reads these by position, so the order here, there and in FindSession's own column
// list has to change together.
#define ACCOUNT_COLUMNS "id, display_name, identifier, password_hash, game_services_id, progress, revision"

// The argument first is the column where the account starts, for queries that select something
// else before it.
Account ReadAccount(const SqliteQuery& query, int first = 0)
{
    Account account;
    account.id = query.Text(first);
    account.displayName = query.Text(first + 1);
    account.identifier = query.OptionalText(first + 2);
    account.passwordHash = query.OptionalText(first + 3);
    account.gameServicesId = query.OptionalText(first + 4);
    account.progress = query.Text(first + 5);
    account.revision = query.Integer(first + 6);
    return account;
}

// Works on the caller's connection, so a lookup inside a transaction sees that transaction's
// state. The statement must select ACCOUNT_COLUMNS and take the key as ?1.
std::optional<Account> FindIn(SqliteConnection& connection, std::string_view sql, const std::string& key)
{
    auto query = connection.Query(sql);
    query.Bind(1, key);
    if (!query.Step())
        return std::nullopt;
    return ReadAccount(query);
}

constexpr std::string_view SelectById = "SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE id = ?1";

// The wallet is not part of Account and is read on its own. The column is NOT NULL, so an empty
// optional means there is no such account.
std::optional<std::string> WalletIn(SqliteConnection& connection, const std::string& accountId)
{
    auto query = connection.Query("SELECT wallet FROM accounts WHERE id = ?1");
    query.Bind(1, accountId);
    if (!query.Step())
        return std::nullopt;
    return query.Text(0);
}

// hardware_concurrency may return 0 when the count is unknown, and 16 covers that too. 4 threads
// give 16 connections, 12 give 24.
std::size_t PoolSize() { return std::max(16u, 2 * std::thread::hardware_concurrency()); }

// A new database file is readable by its owner only (SQLite gives its WAL and shared-memory
// files the same mode); an existing file keeps the mode it has.
void CreateOwnerOnly(const std::string& path)
{
    // O_EXCL makes the call either create the file with this mode or fail with EEXIST, so there is
    // no moment at which a new file has a wider one.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
    else if (errno != EEXIST)
        throw StoreError("cannot create sqlite database " + path + ": " + std::strerror(errno));
}

void RekeyIdentifiers(SqliteConnection& connection)
{
    // The rows are collected and the query is closed first, so the updates do not change a table
    // that is still being scanned. Ordering by created_at and id hands the accounts over oldest
    // first, in the same order on every run.
    std::vector<IdentifierRekey::Stored> accounts;
    {
        auto query = connection.Query("SELECT id, identifier, identifier_key FROM accounts "
                                      "WHERE identifier_key IS NOT NULL ORDER BY created_at, id");
        while (query.Step())
            accounts.push_back({query.Text(0), query.Text(1), query.Text(2)});
    }
    for (const auto& [id, key] : IdentifierRekey::For(accounts).updates)
        connection.Query("UPDATE accounts SET identifier_key = ?2 WHERE id = ?1").Bind(1, id).Bind(2, key).Run();
}

AttemptWindow ReadWindow(const SqliteQuery& query)
{
    return AttemptWindow{query.Integer(0), static_cast<int>(query.Integer(1))};
}

}  // namespace

// The path is captured by value because the pool keeps the function after the constructor's
// argument may be gone.
SqliteAccountStore::SqliteAccountStore(const std::string& path)
    : pool_([path] { return std::make_unique<SqliteConnection>(path); }, PoolSize())
{
    // Has to come before Migrate, whose connection may open the file: SQLite would create a
    // missing one with its own default mode.
    CreateOwnerOnly(path);
    Migrate();
}

void SqliteAccountStore::Migrate()
{
    // One transaction spans the whole upgrade. Scripts, rekeyed identifiers and recorded versions
    // are committed together, so a failure half way does not leave a version recorded without its
    // changes.
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    connection->Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at "
                        "INTEGER NOT NULL DEFAULT (strftime('%s', 'now')))");
    int current = 0;
    {
        // A new database has no rows here and counts as version 0. The block ends the query before
        // the scripts change the schema.
        auto query = connection->Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        query.Step();
        current = static_cast<int>(query.Integer(0));
    }
    for (const Migration& migration : MigrationPlan::Pending(current, Migrations)) {
        connection->Execute(migration.sql);
        if (migration.rekeyIdentifiers)
            RekeyIdentifiers(*connection);
        connection->Query("INSERT INTO schema_migrations (version) VALUES (?1)")
            .Bind(1, std::int64_t{migration.version})
            .Run();
    }
    transaction.Commit();
}

int SqliteAccountStore::SchemaVersion()
{
    auto connection = pool_.Acquire();
    auto query = connection->Query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    query.Step();
    return static_cast<int>(query.Integer(0));
}

bool SqliteAccountStore::CreateAccount(const NewAccount& account)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // No lookup goes before the insert; the unique columns themselves refuse a taken id,
    // identifier key or game services id. The wallet is not listed, so a new account starts with
    // the column's default, an empty device list.
    auto query = connection->Query(
        "INSERT INTO accounts (id, display_name, identifier, identifier_key, password_hash, game_services_id, "
        "progress, revision, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, ?8)");
    query.Bind(1, account.id)
        .Bind(2, account.displayName)
        .Bind(3, account.identifier)
        .Bind(4, account.identifierKey)
        .Bind(5, account.passwordHash)
        .Bind(6, account.gameServicesId)
        .Bind(7, account.progress)
        .Bind(8, account.createdAt);
    return query.TryRun();
}

// Takes a connection of its own, so a method already inside a transaction uses FindIn instead;
// this would read outside that transaction.
std::optional<Account> SqliteAccountStore::FindWhere(std::string_view sql, const std::string& key)
{
    auto connection = pool_.Acquire();
    return FindIn(*connection, sql, key);
}

std::optional<Account> SqliteAccountStore::FindById(const std::string& id) { return FindWhere(SelectById, id); }

std::optional<Account> SqliteAccountStore::FindByIdentifierKey(const std::string& identifierKey)
{
    return FindWhere("SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE identifier_key = ?1", identifierKey);
}

std::optional<Account> SqliteAccountStore::FindByGameServicesId(const std::string& gameServicesId)
{
    return FindWhere("SELECT " ACCOUNT_COLUMNS " FROM accounts WHERE game_services_id = ?1", gameServicesId);
}

std::optional<Account> SqliteAccountStore::ChangeProgress(const std::string& accountId, const ProgressChange& change)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    auto current = FindIn(*connection, SelectById, accountId);
    if (!current)
        return std::nullopt;
    // The callback runs with the write lock held, so other writers wait until it returns.
    const std::string progress = change(current->progress);
    // Unchanged progress is not written and keeps its revision, so a caller holding that revision
    // can still use it in ReplaceProgress.
    if (progress == current->progress)
        return current;
    connection->Query("UPDATE accounts SET progress = ?2, revision = revision + 1 WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, progress)
        .Run();
    transaction.Commit();
    // Brings the copy in line with the row instead of reading it again: revision 7 becomes 8 in
    // both.
    current->progress = progress;
    ++current->revision;
    return current;
}

bool SqliteAccountStore::ReplaceProgress(const std::string& accountId, std::int64_t revision, const std::string& progress)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // The revision acts as a check that nobody wrote in between. Of two callers that both read
    // revision 7, the first makes it 8 and the second matches no row and gets false. A missing
    // account gives false as well.
    return connection->Query("UPDATE accounts SET progress = ?3, revision = revision + 1 WHERE id = ?1 AND revision = ?2")
               .Bind(1, accountId)
               .Bind(2, revision)
               .Bind(3, progress)
               .Run()
        > 0;
}

std::optional<std::string> SqliteAccountStore::FindWallet(const std::string& accountId)
{
    auto connection = pool_.Acquire();
    return WalletIn(*connection, accountId);
}

std::optional<std::string> SqliteAccountStore::ChangeWallet(const std::string& accountId, const WalletChange& change)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    const auto stored = WalletIn(*connection, accountId);
    if (!stored)
        return std::nullopt;
    // Unlike ChangeProgress, this leaves the revision alone, so a wallet change does not make a
    // pending ReplaceProgress fail.
    std::string wallet = change(*stored);
    connection->Query("UPDATE accounts SET wallet = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, wallet).Run();
    transaction.Commit();
    return wallet;
}

AttachOutcome SqliteAccountStore::AttachCredentials(const std::string& accountId, const std::string& identifier,
    const std::string& identifierKey, const std::string& passwordHash)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    const auto account = FindIn(*connection, SelectById, accountId);
    // The rules also receive an empty optional when the account does not exist.
    if (const auto refused = CredentialLinkRules::RefuseAttach(account))
        return *refused;
    auto update = connection->Query(
        "UPDATE accounts SET identifier = ?2, identifier_key = ?3, password_hash = ?4 WHERE id = ?1");
    update.Bind(1, accountId).Bind(2, identifier).Bind(3, identifierKey).Bind(4, passwordHash);
    // The unique identifier_key decides whether another account has the identifier. Returning here
    // skips the commit.
    if (!update.TryRun())
        return AttachOutcome::IdentifierTaken;
    transaction.Commit();
    return AttachOutcome::Attached;
}

JoinOutcome SqliteAccountStore::JoinAccount(const std::string& sourceId, const std::string& targetId,
    const ProgressJoin& join, const WalletJoin& joinWallets)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    const auto source = FindIn(*connection, SelectById, sourceId);
    const auto target = FindIn(*connection, SelectById, targetId);
    // Both accounts are dereferenced below, so this check has to refuse when either is missing.
    if (const auto refused = CredentialLinkRules::RefuseJoin(source, target))
        return *refused;
    const std::string progress = join(target->progress, source->progress);
    const std::string wallet = joinWallets(*WalletIn(*connection, targetId), *WalletIn(*connection, sourceId));
    // Sessions and daily results move before the source is deleted; one still pointing at it would
    // be deleted with it or left without an account.
    connection->Query("UPDATE sessions SET account_id = ?2 WHERE account_id = ?1").Bind(1, sourceId).Bind(2, targetId).Run();
    SqliteDailyResults::MoveToAccount(*connection, sourceId, targetId);
    connection->Query("DELETE FROM accounts WHERE id = ?1").Bind(1, sourceId).Run();
    // Runs after the delete because game_services_id is unique: the target can take over the
    // source's id only once that row is gone. COALESCE keeps an id the target already has.
    connection->Query("UPDATE accounts SET progress = ?2, revision = revision + 1, "
                      "game_services_id = COALESCE(game_services_id, ?3), wallet = ?4 WHERE id = ?1")
        .Bind(1, targetId)
        .Bind(2, progress)
        .Bind(3, source->gameServicesId)
        .Bind(4, wallet)
        .Run();
    transaction.Commit();
    return JoinOutcome::Joined;
}

std::optional<DailySubmission> SqliteAccountStore::SubmitDailyResult(
    const std::string& accountId, const std::string& day, const DailyResult& result)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    SqliteTransaction transaction(*connection);
    // The check and the write share the lock and the transaction, so the account cannot be deleted
    // between them.
    if (!SqliteDailyResults::AccountExists(*connection, accountId))
        return std::nullopt;
    const DailySubmission submission = SqliteDailyResults::Submit(*connection, accountId, day, result);
    transaction.Commit();
    return submission;
}

DailyLeaderboard SqliteAccountStore::ReadDailyLeaderboard(const std::string& day, int limit, const std::string& accountId)
{
    auto connection = pool_.Acquire();
    // The total, the top entries and the account's own rank come from separate queries; the
    // snapshot makes them describe the same moment without taking the write lock.
    SqliteTransaction snapshot(*connection, SqliteTransaction::Snapshot);
    DailyLeaderboard board = SqliteDailyResults::Read(*connection, day, limit, accountId);
    snapshot.Commit();
    return board;
}

// For statements whose only parameter is a text key. It takes the write lock itself, so it must
// not be called by a method that already holds it.
int SqliteAccountStore::RunWrite(std::string_view sql, const std::string& key)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    return connection->Query(sql).Bind(1, key).Run();
}

bool SqliteAccountStore::SetDisplayName(const std::string& accountId, const std::string& displayName)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // SQLite counts a matched row even when the name stays the same, so false means there is no
    // such account.
    return connection->Query("UPDATE accounts SET display_name = ?2 WHERE id = ?1")
               .Bind(1, accountId)
               .Bind(2, displayName)
               .Run()
        > 0;
}

bool SqliteAccountStore::DeleteAccount(const std::string& accountId)
{
    // Sessions are left to the schema's ON DELETE CASCADE, which SQLite follows only on
    // connections with foreign keys enabled.
    return RunWrite("DELETE FROM accounts WHERE id = ?1", accountId) > 0;
}

void SqliteAccountStore::CreateSession(const std::string& tokenHash, const std::string& accountId, std::int64_t now)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // ?3 is used twice, so a new session counts as last used when it was created.
    connection->Query("INSERT INTO sessions (token_hash, account_id, created_at, last_used_at) VALUES (?1, ?2, ?3, ?3)")
        .Bind(1, tokenHash)
        .Bind(2, accountId)
        .Bind(3, now)
        .Run();
}

std::optional<SessionLookup> SqliteAccountStore::FindSession(const std::string& tokenHash)
{
    auto connection = pool_.Acquire();
    auto query = connection->Query("SELECT s.last_used_at, a.id, a.display_name, a.identifier, a.password_hash, "
                                   "a.game_services_id, a.progress, a.revision FROM sessions s "
                                   "JOIN accounts a ON a.id = s.account_id WHERE s.token_hash = ?1");
    query.Bind(1, tokenHash);
    if (!query.Step())
        return std::nullopt;
    // Column 0 is the session's last use, so the account starts at 1. The lookup does not update
    // that time; TouchSession does, which keeps this path free of the write lock.
    return SessionLookup{ReadAccount(query, 1), query.Integer(0)};
}

void SqliteAccountStore::TouchSession(const std::string& tokenHash, std::int64_t now)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    connection->Query("UPDATE sessions SET last_used_at = ?2 WHERE token_hash = ?1").Bind(1, tokenHash).Bind(2, now).Run();
}

void SqliteAccountStore::DeleteSession(const std::string& tokenHash)
{
    RunWrite("DELETE FROM sessions WHERE token_hash = ?1", tokenHash);
}

void SqliteAccountStore::DeleteSessionsOf(const std::string& accountId)
{
    RunWrite("DELETE FROM sessions WHERE account_id = ?1", accountId);
}

void SqliteAccountStore::DeleteSessionsUnusedSince(std::int64_t cutoff)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // The comparison is strict: a session last used exactly at the cutoff stays.
    connection->Query("DELETE FROM sessions WHERE last_used_at < ?1").Bind(1, cutoff).Run();
}

AttemptWindow SqliteAccountStore::CountAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // Both CASE expressions see the row as it was before the update, so they agree on whether the
    // window is over. With a start of 1000, 60 seconds and 3 attempts, a call at 1059 gives 4
    // attempts, and one at 1060 starts a new window with 1.
    auto query = connection->Query(
        "INSERT INTO attempt_counters (counter_key, window_start, attempts) VALUES (?1, ?2, 1) "
        "ON CONFLICT (counter_key) DO UPDATE SET "
        "window_start = CASE WHEN window_start + ?3 <= ?2 THEN ?2 ELSE window_start END, "
        "attempts = CASE WHEN window_start + ?3 <= ?2 THEN 1 ELSE attempts + 1 END "
        "RETURNING window_start, attempts");
    query.Bind(1, key).Bind(2, now).Bind(3, windowSeconds);
    // Insert and update both return a row, and SQLite has made the change by the time the first
    // step returns it, so one step is enough.
    if (!query.Step())
        throw StoreError("sqlite: counting an attempt returned no row");
    return ReadWindow(query);
}

std::optional<AttemptWindow> SqliteAccountStore::FindAttempts(const std::string& key)
{
    auto connection = pool_.Acquire();
    auto query = connection->Query("SELECT window_start, attempts FROM attempt_counters WHERE counter_key = ?1");
    query.Bind(1, key);
    if (!query.Step())
        return std::nullopt;
    // The stored window is returned even if its time is over; the caller has to compare the start
    // with the clock.
    return ReadWindow(query);
}

void SqliteAccountStore::ClearAttempts(const std::string& key)
{
    RunWrite("DELETE FROM attempt_counters WHERE counter_key = ?1", key);
}

void SqliteAccountStore::DeleteAttemptsBefore(std::int64_t cutoff)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // The cutoff is compared with the start of a window, not its end. A cutoff of 1030 also
    // removes a 60-second window begun at 1000, so it must lie at least a full window in the past.
    connection->Query("DELETE FROM attempt_counters WHERE window_start < ?1").Bind(1, cutoff).Run();
}

std::string SqliteAccountStore::SharedSecret(const std::string& name, const std::string& candidate)
{
    std::lock_guard lock(writeMutex_);
    auto connection = pool_.Acquire();
    // The first candidate stored under a name wins. Later calls insert nothing and read that value
    // back, so callers with different candidates still end up with the same secret.
    connection->Query("INSERT INTO server_secrets (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO NOTHING")
        .Bind(1, name)
        .Bind(2, candidate)
        .Run();
    auto query = connection->Query("SELECT value FROM server_secrets WHERE name = ?1");
    query.Bind(1, name);
    if (!query.Step())
        throw StoreError("sqlite: a stored secret vanished");
    return query.Text(0);
}

void SqliteAccountStore::Ping()
{
    auto connection = pool_.Acquire();
    // The value is ignored; as nothing is returned, a failure can only reach the caller as an
    // exception.
    auto query = connection->Query("SELECT 1");
    query.Step();
}

}  // namespace Korvel::AccountServer
