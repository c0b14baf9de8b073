#pragma once

#include <string_view>

namespace Korvel::AccountServer {

class SqliteConnection;

// BEGIN IMMEDIATE on construction (the write lock up front, so a read-then-write never fails
// half-way as busy), or another begin statement, such as a snapshot's for reads that belong
// together; rolled back unless committed.
class SqliteTransaction {
public:
    // Reads within it see one state of the file (WAL); it takes no write lock.
    static constexpr std::string_view Snapshot = "BEGIN DEFERRED";

    explicit SqliteTransaction(SqliteConnection& connection, std::string_view begin = "BEGIN IMMEDIATE");
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& connection_;
    bool finished_ = false;
};

}  // namespace Korvel::AccountServer
