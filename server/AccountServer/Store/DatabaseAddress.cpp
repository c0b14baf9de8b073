/*
 * Turns the --db text into a kind and a location, then that pair into an open store. The
 * constructor is private, so an address starts out in Parse and Open can take whatever is not
 * SQLite as PostgreSQL.
 */
#include "AccountServer/Store/DatabaseAddress.h"

#include "AccountServer/Store/Postgres/PostgresAccountStore.h"
#include "AccountServer/Store/Sqlite/SqliteAccountStore.h"

#include <stdexcept>

namespace Korvel::AccountServer {

DatabaseAddress DatabaseAddress::Parse(std::string_view text)
{
    constexpr std::string_view sqlite = "sqlite:";
    if (text.starts_with(sqlite)) {
        if (text.size() == sqlite.size())
            throw std::invalid_argument("--db sqlite: needs a file path after the colon");
        // "sqlite:data/a.db" gives the location "data/a.db".
        return DatabaseAddress(Kind::Sqlite, std::string(text.substr(sqlite.size())));
    }
    // The scheme stays in the location, because the PostgreSQL store takes the whole address.
    if (text.starts_with("postgresql://") || text.starts_with("postgres://"))
        return DatabaseAddress(Kind::Postgres, std::string(text));
    throw std::invalid_argument("--db must be sqlite:PATH or a postgresql:// address");
}

std::string DatabaseAddress::Description() const
{
    return kind_ == Kind::Sqlite ? "SQLite database " + location_ : "PostgreSQL database";
}

std::unique_ptr<AccountStore> DatabaseAddress::Open(const std::string& postgresPassword) const
{
    if (kind_ == Kind::Sqlite)
        return std::make_unique<SqliteAccountStore>(location_);
    return std::make_unique<PostgresAccountStore>(location_, postgresPassword);
}

}  // namespace Korvel::AccountServer
