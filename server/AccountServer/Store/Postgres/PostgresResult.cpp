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
    std::swap(result_, other.result_);
    return *this;
}

PostgresResult::~PostgresResult() { PQclear(result_); }

int PostgresResult::Rows() const { return PQntuples(result_); }

int PostgresResult::AffectedRows() const
{
    const char* text = PQcmdTuples(result_);
    return text && *text ? std::atoi(text) : 0;
}

std::string PostgresResult::Text(int row, int column) const
{
    return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::optional<std::string> PostgresResult::OptionalText(int row, int column) const
{
    if (PQgetisnull(result_, row, column))
        return std::nullopt;
    return Text(row, column);
}

std::int64_t PostgresResult::Integer(int row, int column) const
{
    const std::string text = Text(row, column);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw StoreError("postgresql returned a non-integer where an integer was expected");
    return value;
}

}  // namespace Korvel::AccountServer
