/*
 * Opens, reads and changes a single SQLite table of names and texts, and sorts each SQLite failure
 * into damage or a storage fault. The constructor takes one of two paths, both through Open, which
 * checks the contents before the connection is used further. Commit takes the write lock, lets the
 * caller work out its changes from what is stored at that moment, and then writes them or rolls
 * back. Errors meet in Fail, which reads the connection's last error and so has to run before
 * another SQLite call replaces it.
 */
#include "Platform/PrefsDatabase.h"

#include "Platform/StorageFault.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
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
        // SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive this call. A null
        // data pointer would bind NULL, which the table refuses; the callers pass std::string, so
        // an empty value is stored as an empty text.
        return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    int Step() { return sqlite3_step(statement_); }
    // A statement that has been stepped must be reset before it takes new bindings; Write relies
    // on this to reuse its two statements.
    bool Reset() { return sqlite3_reset(statement_) == SQLITE_OK && sqlite3_clear_bindings(statement_) == SQLITE_OK; }
    std::string Column(int index) const
    {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        // Using the count keeps embedded zeros; NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index))) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// A file name as a URI path: every byte but the unreserved ones and "/" percent-encoded.
std::string UriPath(const std::filesystem::path& file)
{
    std::string uri = "file:";
    // A raw "?" or "#" in a folder name would end the path early and swallow the options appended
    // to it: "/a b?/p.db" becomes "file:/a%20b%3F/p.db". The bytes are unsigned because isalnum
    // does not accept negative values.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

// SQLite does not always say why a file could not be opened (the WAL index of a read-only file
// system, say); the folder does.
StorageFault::Kind FolderFault(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    struct statvfs status {};
    if (::statvfs(folder.c_str(), &status) == 0 && (status.f_flag & ST_RDONLY) != 0)
        return StorageFault::Kind::ReadOnly;
    if (::access(folder.c_str(), W_OK) != 0)
        return StorageFault::KindOf(errno);
    return StorageFault::Kind::Other;
}

StorageFault::Kind FaultKind(int primaryCode, int systemError)
{
    // Codes that already name the cause win over the system error, which is consulted only for the
    // vaguer ones.
    switch (primaryCode) {
    case SQLITE_FULL: return StorageFault::Kind::DiskFull;
    case SQLITE_READONLY: return StorageFault::Kind::ReadOnly;
    case SQLITE_PERM: return StorageFault::Kind::PermissionDenied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StorageFault::Kind::InUse;
    default: break;
    }
    if (systemError != 0)
        return StorageFault::KindOf(systemError);
    return primaryCode == SQLITE_IOERR ? StorageFault::Kind::IoError : StorageFault::Kind::Other;
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access) : file_(file)
{
    if (access == Access::ReadWrite)
        OpenReadWrite();
    else
        OpenReadOnly();
}

PrefsDatabase::~PrefsDatabase() { Close(); }

void PrefsDatabase::Close()
{
    // Closing a null handle does nothing, so this may run again after a failed open or in the
    // destructor.
    sqlite3_close(database_);
    database_ = nullptr;
}

void PrefsDatabase::OpenReadWrite()
{
    Open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The destructor does not run when the constructor throws, so the handle is closed here.
    try {
        // SQLite falls back to reading a file it may not write; that is no store to save to.
        if (sqlite3_db_readonly(database_, "main") == 1)
            throw StorageFault::Error({StorageFault::Kind::ReadOnly, file_.string() + " can only be read"});
        if (QueryText("PRAGMA journal_mode=WAL") != "wal")
            Fail("cannot use write-ahead logging");
        // A commit is flushed to the disk by the checkpoint that follows it (WAL first, then the
        // database), so syncing at the commit too would only flush the same bytes twice.
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
    } catch (...) {
        Close();
        throw;
    }
}

// The WAL is read when its index can be used; else the database file alone, as it stands.
void PrefsDatabase::OpenReadOnly()
{
    readOnly_ = true;
    // Only a storage fault leads to the second try; damaged contents pass straight through. With
    // immutable=1 SQLite takes no locks and ignores the WAL, so commits still waiting there are
    // not seen.
    try {
        Open(UriPath(file_) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    } catch (const StorageFault::Error&) {
        Open(UriPath(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    // This path cannot create the table, so a database without it reads as empty instead of
    // failing.
    hasTable_ = QueryText("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'") != "0";
}

void PrefsDatabase::Open(const std::string& name, int flags)
{
    // A failed open usually still leaves a handle, which Fail needs for the message and Close has
    // to release.
    const int opened = sqlite3_open_v2(name.c_str(), &database_, flags, nullptr);
    try {
        if (opened != SQLITE_OK)
            Fail("cannot be opened");
        sqlite3_extended_result_codes(database_, 1);
        sqlite3_busy_timeout(database_, busyTimeoutMilliseconds);
        // Checked before anything could write to the file.
        if (const std::string check = QueryText("PRAGMA quick_check"); check != "ok")
            throw std::runtime_error("the database " + file_.string() + " fails its integrity check: " + check);
    } catch (...) {
        Close();
        throw;
    }
}

PrefsDatabase::Entries PrefsDatabase::ReadAll() const
{
    Entries entries;
    if (!hasTable_)
        return entries;
    Statement select(database_, "SELECT name, value FROM prefs");
    if (!select.Prepared())
        Fail("cannot be read");
    int step = SQLITE_ROW;
    while ((step = select.Step()) == SQLITE_ROW)
        entries.emplace(select.Column(0), select.Column(1));
    // Any other end means the rows are incomplete, so the partial map is dropped rather than
    // returned as the whole store.
    if (step != SQLITE_DONE)
        Fail("cannot be read");
    return entries;
}

std::optional<std::string> PrefsDatabase::Read(const std::string& name) const
{
    if (!hasTable_)
        return std::nullopt;
    Statement select(database_, "SELECT value FROM prefs WHERE name = ?1");
    if (!select.Prepared() || !select.Bind(1, name))
        Fail("cannot be read");
    switch (select.Step()) {
    case SQLITE_ROW: return select.Column(0);
    case SQLITE_DONE: return std::nullopt;
    default: Fail("cannot be read");
    }
}

void PrefsDatabase::Commit(const Changes& changes)
{
    Commit([&changes] { return changes; });
}

void PrefsDatabase::Commit(const Prepare& prepare)
{
    if (readOnly_)
        throw StorageFault::Error({StorageFault::Kind::ReadOnly, file_.string() + " was opened for reading only"});
    // The write lock is taken before prepare runs, so no other writer can change a value between
    // the Read in it and the Write that follows. A plain BEGIN would take the lock only at the
    // first write.
    Execute("BEGIN IMMEDIATE");
    try {
        Write(prepare());
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored, as SQLite may have rolled back by itself, after a full disk for
        // instance. The exception already carries its message, so this call cannot alter it.
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Write(const Changes& changes)
{
    Statement upsert(database_,
                     "INSERT INTO prefs (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    Statement remove(database_, "DELETE FROM prefs WHERE name = ?1");
    if (!upsert.Prepared() || !remove.Prepared())
        Fail("cannot be written");
    for (const auto& [name, value] : changes) {
        // For {a: "x", b: none}, a is inserted or overwritten and b deleted. Deleting a name that
        // is not stored also ends in SQLITE_DONE and counts as success.
        Statement& statement = value ? upsert : remove;
        const bool bound = statement.Bind(1, name) && (!value || statement.Bind(2, *value));
        if (!bound || statement.Step() != SQLITE_DONE || !statement.Reset())
            Fail("cannot be written");
    }
}

bool PrefsDatabase::Checkpoint()
{
    // Passive mode does not wait for other readers or writers, so the busy timeout plays no part
    // here.
    return sqlite3_wal_checkpoint_v2(database_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

void PrefsDatabase::KeepFilesOnClose()
{
    // Both settings are needed: the last connection to close would otherwise copy the WAL into the
    // database and then delete it.
    int persist = 1;
    sqlite3_file_control(database_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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

// Damage to the contents is told apart from a file system that will not serve the file.
void PrefsDatabase::Fail(std::string_view what) const
{
    const int code = database_ ? sqlite3_extended_errcode(database_) : SQLITE_CANTOPEN;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, gives 778 &
    // 0xff = 10, SQLITE_IOERR.
    const int primary = code & 0xff;
    const std::string message = "the database " + file_.string() + " " + std::string(what) + ": " +
                                (database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code));
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw std::runtime_error(message);
    StorageFault::Kind kind = FaultKind(primary, database_ ? sqlite3_system_errno(database_) : 0);
    if (kind == StorageFault::Kind::Other)
        kind = FolderFault(file_);
    throw StorageFault::Error({kind, message});
}

}  // namespace Platform
