/*
 * Wraps SQLite's prepared statements so that failures become StoreError and each use starts clean.
 * SqliteStatement owns the compiled statement, and SqliteQuery borrows it for one round of
 * binding, stepping and reading. Two queries must not use the same statement at once, since they
 * would share its bindings and cursor, and the statement has to outlive the query.
 */
#include "AccountServer/Store/Sqlite/SqliteStatement.h"

#include "AccountServer/Store/StoreError.h"

#include <sqlite3.h>

namespace Korvel::AccountServer {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
{
    // The persistent flag tells SQLite that the statement will be kept for long. With no tail
    // pointer passed, text after the first statement would go unnoticed.
    const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
        &statement_, nullptr);
    if (code != SQLITE_OK)
        throw StoreError(std::string("sqlite prepare failed: ") + sqlite3_errmsg(db));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteQuery::SqliteQuery(sqlite3* db, SqliteStatement& statement) : db_(db), statement_(statement.Handle()) {}

SqliteQuery::~SqliteQuery()
{
    // The result is ignored because reset only repeats the error of the last step. Bindings
    // survive a reset, so they are cleared separately and cannot leak into the next use.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteQuery& SqliteQuery::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
    // step.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, const std::optional<std::string>& text)
{
    if (text)
        return Bind(index, std::string_view(*text));
    Check(sqlite3_bind_null(statement_, index));
    return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, std::int64_t value)
{
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, double value)
{
    Check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

bool SqliteQuery::Step()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    Check(code);
    return false;
}

bool SqliteQuery::TryRun()
{
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_DONE)
        return true;
    // The plain code says only "constraint"; the extended one singles out duplicates. Other broken
    // constraints, such as a foreign key, still throw.
    const int extended = sqlite3_extended_errcode(db_);
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY)
        return false;
    // Check lets SQLITE_ROW pass, so a statement that returned a row reaches the throw below.
    Check(code);
    throw StoreError("sqlite statement returned rows where none were expected");
}

int SqliteQuery::Run()
{
    if (!TryRun())
        throw StoreError(std::string("sqlite constraint failed: ") + sqlite3_errmsg(db_));
    // Counts rows changed by the statement itself, not those changed by triggers or cascades.
    return sqlite3_changes(db_);
}

std::string SqliteQuery::Text(int column) const
{
    // The text is fetched before its length, as fetching may convert the value. NULL becomes an
    // empty string; OptionalText keeps the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::optional<std::string> SqliteQuery::OptionalText(int column) const
{
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL)
        return std::nullopt;
    return Text(column);
}

std::int64_t SqliteQuery::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteQuery::Real(int column) const { return sqlite3_column_double(statement_, column); }

void SqliteQuery::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
}

}  // namespace Korvel::AccountServer
