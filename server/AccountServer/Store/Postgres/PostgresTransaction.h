#pragma once

#include <string_view>

namespace Korvel::AccountServer {

class PostgresConnection;

// BEGIN on construction (or another begin statement, such as a read-only snapshot's); rolled
// back unless committed.
class PostgresTransaction {
public:
    static constexpr std::string_view Snapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

    explicit PostgresTransaction(PostgresConnection& connection, std::string_view begin = "BEGIN");
    ~PostgresTransaction();
    PostgresTransaction(const PostgresTransaction&) = delete;
    PostgresTransaction& operator=(const PostgresTransaction&) = delete;

    void Commit();

private:
    PostgresConnection& connection_;
    bool finished_ = false;
};

}  // namespace Korvel::AccountServer
