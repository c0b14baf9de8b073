/*
 * Gives a test its own database and removes it afterwards. For SQLite the address names a file
 * inside the object's temporary folder; for PostgreSQL the constructor creates a randomly named
 * database through the cluster's address, and the destructor drops it the same way. Open() hands
 * the address to the real store code, while Execute() bypasses the store with a short-lived
 * connection for each call.
 */
#include "server/Support/TestDatabase.h"

#include "AccountServer/Store/DatabaseAddress.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <sodium.h>

#include <cstdlib>
#include <stdexcept>

namespace Korvel::AccountServer::Testing {
namespace {

// The cluster's address with another database name.
std::string WithDatabase(const std::string& url, const std::string& name)
{
    // The query is cut off first, so that a slash inside an option, such as a socket path, is not
    // taken for the one before the database name. With name x, a URL ending in host/main?a=1 ends
    // in host/x?a=1.
    const std::size_t query = url.find('?');
    const std::string base = url.substr(0, query);
    const std::size_t slash = base.rfind('/');
    // Without a path the last slash is the second one of "//", which lies before the position just
    // after it, so the URL is refused.
    if (slash == std::string::npos || slash < base.find("//") + 2)
        throw std::runtime_error("WORDCONNECT_TEST_POSTGRES_URL needs a database path");
    return base.substr(0, slash + 1) + name + (query == std::string::npos ? "" : url.substr(query));
}

void RunOnPostgres(const std::string& url, const std::string& sql)
{
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The message is copied because PQfinish frees the connection and its error text with it.
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("test cluster: " + message);
    }
    PGresult* result = PQexec(connection, sql.c_str());
    // Commands such as CREATE report COMMAND_OK and queries report TUPLES_OK; rows are discarded.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    const std::string message = PQresultErrorMessage(result);
    PQclear(result);
    PQfinish(connection);
    if (!ok)
        throw std::runtime_error("test cluster: " + message);
}

void RunOnSqlite(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // SQLite leaves the error pointer null on success, and a std::string must not be built from
    // null.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (code != SQLITE_OK)
        throw std::runtime_error("sqlite: " + message);
}

std::string RandomName()
{
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof(bytes));
    // Eight bytes give 16 hex digits, plus one place for the terminating zero.
    char hex[sizeof(bytes) * 2 + 1];
    sodium_bin2hex(hex, sizeof(hex), bytes, sizeof(bytes));
    return std::string("korvel_test_") + hex;
}

}  // namespace

std::string BackendName(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Postgres"; }

std::string BackendCaseName(const ::testing::TestParamInfo<Backend>& info) { return BackendName(info.param); }

TestDatabase::TestDatabase(Backend backend) : backend_(backend)
{
    if (backend == Backend::Sqlite) {
        address_ = "sqlite:" + (directory_ / "accounts.db").string();
        return;
    }
    const auto cluster = PostgresUrl();
    if (!cluster)
        throw std::runtime_error(SkipReason());
    // The name is set in the PostgreSQL branch alone; the destructor uses that to tell whether
    // there is a database to drop.
    databaseName_ = RandomName();
    RunOnPostgres(*cluster, "CREATE DATABASE " + databaseName_);
    address_ = WithDatabase(*cluster, databaseName_);
}

TestDatabase::~TestDatabase()
{
    if (databaseName_.empty())
        return;
    try {
        // This connects through the cluster's address because PostgreSQL refuses to drop the
        // database a session is connected to. FORCE ends sessions that are still open on it.
        RunOnPostgres(*PostgresUrl(), "DROP DATABASE IF EXISTS " + databaseName_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The cluster goes away with the test command anyway.
    }
}

std::unique_ptr<AccountStore> TestDatabase::Open() const { return DatabaseAddress::Parse(address_).Open(); }

void TestDatabase::Execute(const std::string& sql) const
{
    // sqlite3_open needs the bare location without the "sqlite:" prefix, while libpq takes the
    // whole address.
    if (backend_ == Backend::Sqlite)
        RunOnSqlite(DatabaseAddress::Parse(address_).location(), sql);
    else
        RunOnPostgres(address_, sql);
}

void TestDatabase::UndoMigrationsFrom(int version) const
{
    // Latest first: 4 added the daily results (their triggers go with the table), 3 the shared
    // state, 2 the wallet.
    if (version <= 4)
        Execute(backend_ == Backend::Sqlite
                ? "DROP TABLE daily_results; DROP TABLE daily_score_counts; DROP TABLE daily_submissions"
                : "DROP TABLE daily_results; DROP TABLE daily_score_counts; DROP SEQUENCE daily_submissions; "
                  "DROP FUNCTION daily_score_count()");
    // The conditions are cumulative: version 3 drops the daily and shared-state tables but keeps
    // the wallet column.
    if (version <= 3)
        Execute("DROP TABLE attempt_counters; DROP TABLE server_secrets");
    if (version <= 2)
        Execute("ALTER TABLE accounts DROP COLUMN wallet");
    // Removing these rows makes the migrations count as not yet applied, so that the next opening
    // runs them again.
    Execute("DELETE FROM schema_migrations WHERE version >= " + std::to_string(version));
}

std::optional<std::string> TestDatabase::PostgresUrl()
{
    const char* url = std::getenv(PostgresVariable);
    // A variable that is set but empty counts as not set.
    if (!url || !*url)
        return std::nullopt;
    return std::string(url);
}

const char* TestDatabase::SkipReason()
{
    return "WORDCONNECT_TEST_POSTGRES_URL is not set: run scripts/test.sh, which starts a throw-away "
           "PostgreSQL cluster, to include the PostgreSQL tests";
}

}  // namespace Korvel::AccountServer::Testing
