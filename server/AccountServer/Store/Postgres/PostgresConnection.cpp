/*
 * Wraps one libpq session and turns each statement's outcome into rows, an empty optional or an
 * exception. Run goes through TryRun, which gets a prepared statement from PreparedName, executes
 * it and sorts the outcome; Execute sends plain text instead. Failures end in Fail, which picks
 * the exception type by the state of the connection. The cache of statement names describes this
 * one session, so it lives and dies with it.
 */
#include "AccountServer/Store/Postgres/PostgresConnection.h"

#include "AccountServer/Store/Postgres/PostgresConnectionLost.h"

#include <libpq-fe.h>

#include <cstring>

namespace Korvel::AccountServer {
namespace {

constexpr const char* UniqueViolation = "23505";
// A database that does not answer is reported as down after this long.
constexpr const char* ConnectTimeoutSeconds = "5";

std::string ErrorText(pg_conn* connection, const PGresult* result)
{
    // Without a result object the reason is only on the connection. libpq ends its messages with a
    // newline, which the loop below strips.
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    std::string text = message ? message : "unknown error";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return "postgresql: " + text;
}

bool Succeeded(const PGresult* result)
{
    const auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

bool IsUniqueViolation(const PGresult* result)
{
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state && std::strcmp(state, UniqueViolation) == 0;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url, const std::string& password)
{
    // Keywords before the address are defaults it may override; the password after it wins.
    const char* keywords[] = {"connect_timeout", "dbname", password.empty() ? nullptr : "password", nullptr};
    const char* values[] = {ConnectTimeoutSeconds, url.c_str(), password.c_str(), nullptr};
    // The 1 lets the dbname value be a whole connection string or URI. libpq stops at the first
    // null keyword, so with an empty password the third value is not looked at.
    connection_ = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(connection_) != CONNECTION_OK) {
        // libpq's message names host and port, never the password of the address.
        const std::string message = ErrorText(connection_, nullptr);
        // PQfinish frees libpq's message, so the text is copied before this.
        PQfinish(connection_);
        throw StoreError("cannot connect: " + message);
    }
    Execute("SET client_min_messages TO warning");
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

void PostgresConnection::Execute(std::string_view sql)
{
    // PQexec accepts several statements in one string, which a prepared statement does not, so
    // schema scripts come this way.
    PGresult* raw = PQexec(connection_, std::string(sql).c_str());
    PostgresResult result(raw);
    if (!Succeeded(raw))
        Fail(raw);
}

void PostgresConnection::Fail(const pg_result* result) const
{
    if (PQstatus(connection_) == CONNECTION_BAD)
        throw PostgresConnectionLost(ErrorText(connection_, result));
    throw StoreError(ErrorText(connection_, result));
}

PostgresResult PostgresConnection::Run(std::string_view sql, const Parameters& parameters)
{
    auto result = TryRun(sql, parameters);
    if (!result)
        throw StoreError("postgresql: unique constraint failed");
    // The result cannot be copied, and returning *result without the move would ask for a copy.
    return std::move(*result);
}

std::optional<PostgresResult> PostgresConnection::TryRun(std::string_view sql, const Parameters& parameters)
{
    const std::string& name = PreparedName(sql, parameters.size());
    // These pointers borrow the strings in parameters; a null pointer stands for SQL NULL.
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    PGresult* raw = PQexecPrepared(connection_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
        nullptr, 0);
    PostgresResult result(raw);
    if (Succeeded(raw))
        return result;
    // Inside a transaction PostgreSQL refuses further statements after this error until a
    // rollback, even though nothing is thrown here.
    if (raw && IsUniqueViolation(raw))
        return std::nullopt;
    Fail(raw);
}

const std::string& PostgresConnection::PreparedName(std::string_view sql, std::size_t parameterCount)
{
    const std::string key(sql);
    if (const auto found = prepared_.find(key); found != prepared_.end())
        return found->second;
    // Entries are not removed, so the size gives a fresh number: with two cached, the next is
    // statement_3. A failed prepare caches nothing and leaves its number free.
    const std::string name = "statement_" + std::to_string(prepared_.size() + 1);
    PGresult* raw = PQprepare(connection_, name.c_str(), key.c_str(), static_cast<int>(parameterCount), nullptr);
    PostgresResult result(raw);
    if (!Succeeded(raw))
        Fail(raw);
    return prepared_.emplace(key, name).first->second;
}

bool PostgresConnection::Healthy() const
{
    return PQstatus(connection_) == CONNECTION_OK && PQtransactionStatus(connection_) == PQTRANS_IDLE;
}

}  // namespace Korvel::AccountServer
