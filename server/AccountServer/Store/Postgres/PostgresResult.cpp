/*
 * Owns a libpq result and converts its text cells into C++ values. Integer and Real go through
 * Text and Parse, so a cell that does not read fully as a number throws StoreError.
 */
#include "AccountServer/Store/Postgres/PostgresResult.h"

#include "AccountServer/Store/StoreError.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <utility>

namespace Korvel::AccountServer {

PostgresResult::PostgresResult(PostgresResult&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

PostgresResult& PostgresResult::operator=(PostgresResult&& other) noexcept
{
    // The old result goes to the other object, whose destructor clears it.
    std::swap(result_, other.result_);
    return *this;
}

PostgresResult::~PostgresResult() { PQclear(result_); }

int PostgresResult::Rows() const { return PQntuples(result_); }

int PostgresResult::AffectedRows() const
{
    const char* text = PQcmdTuples(result_);
    // PQcmdTuples gives an empty string for commands that have no row count.
    return text && *text ? std::atoi(text) : 0;
}

std::string PostgresResult::Text(int row, int column) const
{
    return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::optional<std::string> PostgresResult::OptionalText(int row, int column) const
{
    // Text gives an empty string for SQL NULL, so only this check tells NULL from a stored empty
    // text.
    if (PQgetisnull(result_, row, column))
        return std::nullopt;
    return Text(row, column);
}

namespace {

template <typename Number>
Number Parse(const std::string& text, const char* kind)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" reads as an integer, while "12.5" or the empty text
    // of a NULL throws.
    if (error != std::errc() || end != text.data() + text.size())
        throw StoreError(std::string("postgresql returned something else where ") + kind + " was expected");
    return value;
}

}  // namespace

std::int64_t PostgresResult::Integer(int row, int column) const
{
    return Parse<std::int64_t>(Text(row, column), "an integer");
}

// PostgreSQL writes a double precision value in its shortest form that reads back as the same value.
double PostgresResult::Real(int row, int column) const { return Parse<double>(Text(row, column), "a number"); }

}  // namespace Korvel::AccountServer
