#include "Platform/PrefsDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Platform {
namespace {

constexpr int busyTimeoutMilliseconds = 2000;

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK)
            statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Prepared() const { return statement_ != nullptr; }
    bool Bind(int index, std::string_view text)
    {
        return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    int Step() { return sqlite3_step(statement_); }
    bool Reset() { return sqlite3_reset(statement_) == SQLITE_OK && sqlite3_clear_bindings(statement_) == SQLITE_OK; }
    std::string Column(int index) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index))) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) : file_(file)
{
    const int opened = sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(opened);
        sqlite3_close(database_);
        database_ = nullptr;
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(database_, busyTimeoutMilliseconds);
        // Checked before anything could write to the file.
        if (const std::string check = QueryText("PRAGMA quick_check"); check != "ok")
            throw std::runtime_error("the database " + file.string() + " fails its integrity check: " + check);
        if (QueryText("PRAGMA journal_mode=WAL") != "wal")
            Fail("cannot use write-ahead logging");
        Execute("PRAGMA synchronous=FULL");
        Execute("CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
    } catch (...) {
        sqlite3_close(database_);
        database_ = nullptr;
        throw;
    }
}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(database_); }

PrefsDatabase::Entries PrefsDatabase::ReadAll() const
{
    Statement select(database_, "SELECT name, value FROM prefs");
    if (!select.Prepared())
        Fail("cannot be read");
    Entries entries;
    int step = SQLITE_ROW;
    while ((step = select.Step()) == SQLITE_ROW)
        entries.emplace(select.Column(0), select.Column(1));
    if (step != SQLITE_DONE)
        Fail("cannot be read");
    return entries;
}

void PrefsDatabase::Commit(const Changes& changes)
{
    Execute("BEGIN IMMEDIATE");
    try {
        Statement upsert(database_,
                         "INSERT INTO prefs (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = excluded.value");
        Statement remove(database_, "DELETE FROM prefs WHERE name = ?1");
        if (!upsert.Prepared() || !remove.Prepared())
            Fail("cannot be written");
        for (const auto& [name, value] : changes) {
            Statement& statement = value ? upsert : remove;
            const bool bound = statement.Bind(1, name) && (!value || statement.Bind(2, *value));
            if (!bound || statement.Step() != SQLITE_DONE || !statement.Reset())
                Fail("cannot be written");
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Execute(const char* sql) const
{
    if (sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("cannot be used");
}

std::string PrefsDatabase::QueryText(const char* sql) const
{
    Statement query(database_, sql);
    if (!query.Prepared() || query.Step() != SQLITE_ROW)
        Fail("cannot be read");
    return query.Column(0);
}

void PrefsDatabase::Fail(std::string_view what) const
{
    throw std::runtime_error("the database " + file_.string() + " " + std::string(what) + ": " +
                             sqlite3_errmsg(database_));
}

}  // namespace Platform
