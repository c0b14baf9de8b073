/*
 * Lets tests read and change a preference database with plain SQL, and adds helpers that read or
 * replace whole files and alter one character of a text. A RawPrefsFile keeps one connection for
 * its lifetime; Get and Set prepare, step and finalize a statement on it, while Execute runs SQL
 * directly. Failures to open, prepare, write or execute are thrown as std::runtime_error.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace PlatformTest {

// Direct access to a closed preference store's database, as an attacker or a broken disk would
// have it: stored texts by internal name, bypassing the store's protection.
class RawPrefsFile {
public:
    explicit RawPrefsFile(const std::filesystem::path& file)
    {
        // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database.
        if (sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // A failed open can still hand out a connection, and the destructor does not run when
            // the constructor throws, so it is closed here.
            sqlite3_close(database_);
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~RawPrefsFile() { sqlite3_close(database_); }
    RawPrefsFile(const RawPrefsFile&) = delete;
    RawPrefsFile& operator=(const RawPrefsFile&) = delete;

    std::optional<std::string> Get(const std::string& name) const
    {
        sqlite3_stmt* statement = Prepare("SELECT value FROM prefs WHERE name = ?1");
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        // The text belongs to the statement, so it is copied before the finalize below.
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    }

    void Set(const std::string& name, const std::string& value) const
    {
        sqlite3_stmt* statement = Prepare("INSERT OR REPLACE INTO prefs (name, value) VALUES (?1, ?2)");
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        const int step = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE)
            throw std::runtime_error("cannot write the raw entry");
    }

    void Execute(const char* sql) const
    {
        if (sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot run: ") + sql + ": " + sqlite3_errmsg(database_));
    }

private:
    // The caller must finalize the result, since sqlite3_close refuses to close while a statement
    // is open.
    sqlite3_stmt* Prepare(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot prepare: ") + sql);
        return statement;
    }

    sqlite3* database_ = nullptr;
};

inline std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The stored text with the character at `position` replaced by another base64 digit.
inline std::string WithByteChanged(std::string text, size_t position)
{
    // The new character differs in either case: "ABCD" at 0 becomes "BBCD", and "QUJD" at 0
    // becomes "AUJD". The position must be less than the text's length.
    text[position] = text[position] == 'A' ? 'B' : 'A';
    return text;
}

}  // namespace PlatformTest
