#include "AccountServer/Store/Sqlite/SqliteConnection.h"

#include "AccountServer/Store/StoreError.h"

#include <sqlite3.h>

namespace Korvel::AccountServer {
namespace {

// Writers of other processes are waited for this long before a statement fails as busy.
constexpr int BusyTimeoutMilliseconds = 5000;

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("cannot open sqlite database: " + message);
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMilliseconds);
    sqlite3_extended_result_codes(db_, 1);
    // WAL lets readers run beside the writer; NORMAL keeps every commit that returned once the
    // process dies (only a power cut can lose the last commits, which clients upload again).
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteConnection::~SqliteConnection()
{
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteConnection::Execute(std::string_view sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError("sqlite: " + message);
    }
}

SqliteQuery SqliteConnection::Query(std::string_view sql)
{
    auto& statement = statements_[std::string(sql)];
    if (!statement)
        statement = std::make_unique<SqliteStatement>(db_, sql);
    return SqliteQuery(db_, *statement);
}

}  // namespace Korvel::AccountServer
