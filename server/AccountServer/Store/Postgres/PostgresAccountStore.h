#pragma once

#include "AccountServer/Store/AccountStore.h"
#include "AccountServer/Store/ConnectionPool.h"
#include "AccountServer/Store/Postgres/PostgresConnection.h"

#include <string>

namespace Korvel::AccountServer {

// Accounts in a PostgreSQL database reached through a libpq connection address.
class PostgresAccountStore final : public AccountStore {
public:
    // Connects and brings the schema up to date (servers starting together take turns).
    explicit PostgresAccountStore(const std::string& url);

    bool CreateAccount(const NewAccount& account) override;
    std::optional<Account> FindById(const std::string& id) override;
    std::optional<Account> FindByIdentifierKey(const std::string& identifierKey) override;
    std::optional<Account> FindByGameServicesId(const std::string& gameServicesId) override;
    std::optional<Account> ChangeProgress(const std::string& accountId, const ProgressChange& change) override;
    AttachOutcome AttachCredentials(const std::string& accountId, const std::string& identifier,
        const std::string& identifierKey, const std::string& passwordHash) override;
    std::optional<std::string> FindWallet(const std::string& accountId) override;
    std::optional<std::string> ChangeWallet(const std::string& accountId, const WalletChange& change) override;
    JoinOutcome JoinAccount(const std::string& sourceId, const std::string& targetId, const ProgressJoin& join,
        const WalletJoin& joinWallets) override;
    bool SetDisplayName(const std::string& accountId, const std::string& displayName) override;
    bool DeleteAccount(const std::string& accountId) override;
    void CreateSession(const std::string& tokenHash, const std::string& accountId, std::int64_t now) override;
    std::optional<SessionLookup> FindSession(const std::string& tokenHash) override;
    void TouchSession(const std::string& tokenHash, std::int64_t now) override;
    void DeleteSession(const std::string& tokenHash) override;
    void DeleteSessionsOf(const std::string& accountId) override;
    void DeleteSessionsUnusedSince(std::int64_t cutoff) override;

    int SchemaVersion();

private:
    void Migrate();
    std::optional<Account> FindWhere(std::string_view sql, const std::string& key);
    int RunWrite(std::string_view sql, const PostgresConnection::Parameters& parameters);

    ConnectionPool<PostgresConnection> pool_;
};

}  // namespace Korvel::AccountServer
