#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Platform {

// The preference store's SQLite file: one table of internal name → stored text, in WAL mode with
// full sync, so a commit either lands whole or not at all, even when the process dies mid-way; the
// WAL is emptied into the database after every commit (Checkpoint). A file that is not a sound
// database is never written to.
//
// Failures of the file system (a full disk, a read-only folder, a denied permission, a lock held by
// another process, a failing device) throw StorageFault::Error; contents that are not a sound
// database throw std::runtime_error.
class PrefsDatabase {
public:
    using Entries = std::map<std::string, std::string>;
    // A value to store under a name, or none to delete the name.
    using Changes = std::map<std::string, std::optional<std::string>>;
    // Runs inside the write transaction, where Read sees what is stored now, and gives the changes.
    using Prepare = std::function<Changes()>;

    enum class Access {
        ReadWrite,
        // Reads only, even where the WAL's index cannot be made (a full disk, a read-only folder);
        // the database file alone is read then.
        ReadOnly,
    };

    explicit PrefsDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool readOnly() const { return readOnly_; }

    Entries ReadAll() const;
    std::optional<std::string> Read(const std::string& name) const;
    // Every change in one transaction.
    void Commit(const Changes& changes);
    void Commit(const Prepare& prepare);
    // Moves committed pages from the WAL into the database, so the next commit writes the WAL from
    // its start: the WAL never holds more than the last commit. False, losing nothing, when that
    // cannot be done now.
    bool Checkpoint();
    // From now on, closing leaves the files as they are (no checkpoint, the WAL kept), so a
    // damaged store is set aside byte for byte.
    void KeepFilesOnClose();

private:
    void OpenReadWrite();
    void OpenReadOnly();
    void Open(const std::string& name, int flags);
    void Close();
    void Write(const Changes& changes);
    void Execute(const char* sql) const;
    std::string QueryText(const char* sql) const;
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* database_ = nullptr;
    std::filesystem::path file_;
    bool readOnly_ = false;
    bool hasTable_ = true;
};

}  // namespace Platform
