#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Korvel::AccountServer {

// One schema step; versions start at 1 and never change once released. A step may also fold
// the stored identifier keys anew (IdentifierRekey) after its SQL.
struct Migration {
    int version;
    std::string_view sql;
    bool rekeyIdentifiers = false;
};

// The tables of what server processes on one database share, the same on every database:
// attempt counters of the sign-in limits and secrets such as the site's form key.
inline constexpr std::string_view SharedStateTables = R"sql(
CREATE TABLE attempt_counters (
    counter_key TEXT PRIMARY KEY,
    window_start BIGINT NOT NULL,
    attempts INTEGER NOT NULL
);
CREATE INDEX attempt_counters_by_start ON attempt_counters(window_start);
CREATE TABLE server_secrets (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql";

class MigrationPlan {
public:
    // The migrations above `current`, in order. Throws StoreError when the database was made by
    // a newer server than `all` knows (running on it could lose that server's data).
    static std::vector<Migration> Pending(int current, std::span<const Migration> all);
};

}  // namespace Korvel::AccountServer
