#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Platform {

// The preference store's SQLite file: one table of internal name → stored text, in WAL mode with
// full sync, so a commit either lands whole or not at all, even when the process dies mid-way.
// A file that is not a sound database is never written to. Failures throw std::runtime_error.
class PrefsDatabase {
public:
    using Entries = std::map<std::string, std::string>;
    // A value to store under a name, or none to delete the name.
    using Changes = std::map<std::string, std::optional<std::string>>;

    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    Entries ReadAll() const;
    // Every change in one transaction.
    void Commit(const Changes& changes);

private:
    void Execute(const char* sql) const;
    std::string QueryText(const char* sql) const;
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* database_ = nullptr;
    std::filesystem::path file_;
};

}  // namespace Platform
