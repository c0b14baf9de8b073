#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "AccountServer/Store/ConnectionPool.h"
#include "AccountServer/Store/Postgres/PostgresConnection.h"

#include <string>
#include <utility>

namespace Korvel::AccountServer {

// Accounts in a PostgreSQL database reached through a libpq connection address. Connections
// that the database dropped are replaced on first use.
class PostgresAccountStore final : public AccountStore {
public:
    // Connects and brings the schema up to date (servers starting together take turns).
    // `password`, when not empty, is used instead of one in the address.
    PostgresAccountStore(const std::string& url, const std::string& password);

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

    int SchemaVersion();

private:
    // Runs `work` on a pooled connection; when the connection turns out to be dead (the database
    // restarted), runs it once more on a new one.
    template <typename Work>
    auto Use(Work work) -> decltype(work(std::declval<PostgresConnection&>()));
    void Migrate();
    std::optional<Account> FindWhere(std::string_view sql, const std::string& key);
    int RunWrite(std::string_view sql, const PostgresConnection::Parameters& parameters);

    ConnectionPool<PostgresConnection> pool_;
};

}  // namespace Korvel::AccountServer
