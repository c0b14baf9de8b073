#include "AccountServer/Store/Postgres/PostgresTransaction.h"

#include "AccountServer/Store/Postgres/PostgresConnection.h"

namespace Korvel::AccountServer {

PostgresTransaction::PostgresTransaction(PostgresConnection& connection, std::string_view begin)
    : connection_(connection)
{
    connection_.Execute(begin);
}

PostgresTransaction::~PostgresTransaction()
{
    if (finished_)
        return;
    try {
        connection_.Execute("ROLLBACK");
    } catch (...) {
        // A broken connection ends its transaction itself; the pool then drops it.
    }
}

void PostgresTransaction::Commit()
{
    connection_.Execute("COMMIT");
    finished_ = true;
}

}  // namespace Korvel::AccountServer
