#include "AccountServer/Store/Sqlite/SqliteTransaction.h"

#include "AccountServer/Store/Sqlite/SqliteConnection.h"

namespace Korvel::AccountServer {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, std::string_view begin) : connection_(connection)
{
    connection_.Execute(begin);
}

SqliteTransaction::~SqliteTransaction()
{
    if (finished_)
        return;
    try {
        connection_.Execute("ROLLBACK");
    } catch (...) {
        // The connection already ended the transaction (for example after an I/O error).
    }
}

void SqliteTransaction::Commit()
{
    connection_.Execute("COMMIT");
    finished_ = true;
}

}  // namespace Korvel::AccountServer
