/*
 * Declares the account store that keeps players, wallets, sessions, attempt counters and daily
 * results in one SQLite file. A caller works through the AccountStore interface and gets answers
 * as values, optionals or outcomes, while database failures surface as StoreError from the
 * connection layer. SqliteDailyResults holds the daily statements but takes no lock itself, so a
 * change through it needs the write mutex and an open transaction, and a read needs a snapshot.
 */
#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "AccountServer/Store/ConnectionPool.h"
#include "AccountServer/Store/Sqlite/SqliteConnection.h"

#include <mutex>
#include <string>

namespace Korvel::AccountServer {

// Accounts in one SQLite file (WAL). Reads run in parallel on pooled connections; writes of
// this process take turns on a mutex instead of spinning on SQLite's busy handler.
class SqliteAccountStore final : public AccountStore {
public:
    // Opens (or creates, readable by its owner only) the file and brings its schema up to date.
    explicit SqliteAccountStore(const std::string& path);

    bool CreateAccount(const NewAccount& account) override;
    std::optional<Account> FindById(const std::string& id) override;
    std::optional<Account> FindByIdentifierKey(const std::string& identifierKey) override;
    std::optional<Account> FindByGameServicesId(const std::string& gameServicesId) override;
    std::optional<Account> ChangeProgress(const std::string& accountId, const ProgressChange& change) override;
    bool ReplaceProgress(const std::string& accountId, std::int64_t revision, const std::string& progress) override;
    AttachOutcome AttachCredentials(const std::string& accountId, const std::string& identifier,
        const std::string& identifierKey, const std::string& passwordHash) override;
    std::optional<std::string> FindWallet(const std::string& accountId) override;
    std::optional<std::string> ChangeWallet(const std::string& accountId, const WalletChange& change) override;
    // The source comes first and the target second, as in SqliteDailyResults::MoveToAccount; both
    // are plain strings, so the compiler does not notice a swap.
    JoinOutcome JoinAccount(const std::string& sourceId, const std::string& targetId, const ProgressJoin& join,
        const WalletJoin& joinWallets) override;
    std::optional<DailySubmission> SubmitDailyResult(
        const std::string& accountId, const std::string& day, const DailyResult& result) override;
    DailyLeaderboard ReadDailyLeaderboard(const std::string& day, int limit, const std::string& accountId) override;
    bool SetDisplayName(const std::string& accountId, const std::string& displayName) override;
    bool DeleteAccount(const std::string& accountId) override;
    void CreateSession(const std::string& tokenHash, const std::string& accountId, std::int64_t now) override;
    std::optional<SessionLookup> FindSession(const std::string& tokenHash) override;
    void TouchSession(const std::string& tokenHash, std::int64_t now) override;
    void DeleteSession(const std::string& tokenHash) override;
    void DeleteSessionsOf(const std::string& accountId) override;
    void DeleteSessionsUnusedSince(std::int64_t cutoff) override;
    AttemptWindow CountAttempt(const std::string& key, std::int64_t now, std::int64_t windowSeconds) override;
    std::optional<AttemptWindow> FindAttempts(const std::string& key) override;
    void ClearAttempts(const std::string& key) override;
    void DeleteAttemptsBefore(std::int64_t cutoff) override;
    std::string SharedSecret(const std::string& name, const std::string& candidate) override;
    void Ping() override;

    // The schema version of the file, for tests of the migrations.
    int SchemaVersion();

private:
    void Migrate();
    // The key travels apart from the SQL because a connection keeps one prepared statement per
    // distinct text for its whole life; pasting keys into the text would grow that cache with each
    // new key.
    std::optional<Account> FindWhere(std::string_view sql, const std::string& key);
    int RunWrite(std::string_view sql, const std::string& key);

    // Connections are opened with SQLITE_OPEN_NOMUTEX and own their statement cache, so one
    // connection may serve only one thread at a time.
    ConnectionPool<SqliteConnection> pool_;
    // Orders the writers of this process only. Another process is held off by SQLite's file lock,
    // which a connection waits for up to 5000 ms before it fails as busy.
    std::mutex writeMutex_;
};

}  // namespace Korvel::AccountServer
