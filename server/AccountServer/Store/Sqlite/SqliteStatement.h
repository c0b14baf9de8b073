#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvel::AccountServer {

// A prepared statement of one connection, kept for reuse; use it through SqliteQuery.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* Handle() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// One use of a prepared statement: bind, step, read. Resetting on destruction ends the
// statement's implicit read transaction, so a later query sees fresh data.
class SqliteQuery {
public:
    SqliteQuery(sqlite3* db, SqliteStatement& statement);
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    SqliteQuery& Bind(int index, std::string_view text);
    SqliteQuery& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    SqliteQuery& Bind(int index, const std::optional<std::string>& text);
    SqliteQuery& Bind(int index, std::int64_t value);
    SqliteQuery& Bind(int index, double value);

    // Advances to the next row; false when there is none.
    bool Step();
    // Runs a statement that returns no rows; false when it broke a uniqueness constraint.
    bool TryRun();
    // Runs a statement that returns no rows; returns the number of rows it changed.
    int Run();

    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;

private:
    void Check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

}  // namespace Korvel::AccountServer
