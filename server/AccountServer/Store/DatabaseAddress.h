#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Korvel::AccountServer {

class AccountStore;

// The --db value: "sqlite:PATH" or a PostgreSQL connection address ("postgresql://…").
class DatabaseAddress {
public:
    enum class Kind { Sqlite, Postgres };

    // Throws std::invalid_argument for anything else.
    static DatabaseAddress Parse(std::string_view text);

    Kind kind() const { return kind_; }
    // The file path, or the whole PostgreSQL address.
    const std::string& location() const { return location_; }
    // For the log: never the PostgreSQL address itself, which may carry a password.
    std::string Description() const;

    // Opens the store and brings its schema up to date. `postgresPassword`, when not empty, is
    // the PostgreSQL password (read from --db-password-file).
    std::unique_ptr<AccountStore> Open(const std::string& postgresPassword = {}) const;

private:
    DatabaseAddress(Kind kind, std::string location) : kind_(kind), location_(std::move(location)) {}

    Kind kind_;
    std::string location_;
};

}  // namespace Korvel::AccountServer
