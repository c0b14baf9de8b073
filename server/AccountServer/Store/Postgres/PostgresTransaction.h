#pragma once

namespace Korvel::AccountServer {

class PostgresConnection;

// BEGIN on construction; rolled back unless committed.
class PostgresTransaction {
public:
    explicit PostgresTransaction(PostgresConnection& connection);
    ~PostgresTransaction();
    PostgresTransaction(const PostgresTransaction&) = delete;
    PostgresTransaction& operator=(const PostgresTransaction&) = delete;

    void Commit();

private:
    PostgresConnection& connection_;
    bool finished_ = false;
};

}  // namespace Korvel::AccountServer
