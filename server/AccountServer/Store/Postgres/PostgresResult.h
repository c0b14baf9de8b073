/*
 * Declares the move-only owner of a libpq result, through which callers read rows by zero-based
 * row and column.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct pg_result;

namespace Korvel::AccountServer {

// The rows of one finished statement.
class PostgresResult {
public:
    // Takes ownership: the destructor clears the pointer, so the caller must not. A moved-from
    // object holds null, which PQclear accepts.
    explicit PostgresResult(pg_result* result) : result_(result) {}
    PostgresResult(PostgresResult&& other) noexcept;
    PostgresResult& operator=(PostgresResult&& other) noexcept;
    PostgresResult(const PostgresResult&) = delete;
    PostgresResult& operator=(const PostgresResult&) = delete;
    ~PostgresResult();

    int Rows() const;
    int AffectedRows() const;
    std::string Text(int row, int column) const;
    std::optional<std::string> OptionalText(int row, int column) const;
    std::int64_t Integer(int row, int column) const;
    double Real(int row, int column) const;

private:
    pg_result* result_;
};

}  // namespace Korvel::AccountServer
