#pragma once

namespace Korvel::AccountServer {

class SqliteConnection;

// BEGIN IMMEDIATE on construction (the write lock up front, so a read-then-write never fails
// half-way as busy); rolled back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& connection_;
    bool finished_ = false;
};

}  // namespace Korvel::AccountServer
