#pragma once

#include "AccountServer/Store/Postgres/PostgresResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace Korvel::AccountServer {

// One libpq connection with its prepared statements. Parameters travel separately from the
// statement text, always.
class PostgresConnection {
public:
    using Parameters = std::vector<std::optional<std::string>>;

    // `password`, when not empty, is used instead of one in the address (else libpq takes the
    // address's, PGPASSWORD's or ~/.pgpass's). Throws StoreError when it cannot connect.
    PostgresConnection(const std::string& url, const std::string& password);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Every failure throws StoreError; PostgresConnectionLost when the connection itself broke.
    // Runs statements without parameters (schema scripts, transaction control).
    void Execute(std::string_view sql);
    PostgresResult Run(std::string_view sql, const Parameters& parameters = {});
    // As Run, but none when the statement broke a uniqueness constraint.
    std::optional<PostgresResult> TryRun(std::string_view sql, const Parameters& parameters = {});

    // False once the connection broke or was left inside a transaction; the pool drops it.
    bool Healthy() const;

private:
    [[noreturn]] void Fail(const pg_result* result) const;
    const std::string& PreparedName(std::string_view sql, std::size_t parameterCount);

    pg_conn* connection_ = nullptr;
    std::unordered_map<std::string, std::string> prepared_;
};

}  // namespace Korvel::AccountServer
