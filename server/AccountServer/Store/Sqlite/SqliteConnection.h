#pragma once

#include "AccountServer/Store/Sqlite/SqliteStatement.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace Korvel::AccountServer {

// One connection to the database file in WAL mode, with its prepared statements.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements without parameters (schema scripts, transaction control).
    void Execute(std::string_view sql);
    // A query on the prepared form of `sql`, prepared once per connection.
    SqliteQuery Query(std::string_view sql);

    bool Healthy() const { return true; }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace Korvel::AccountServer
