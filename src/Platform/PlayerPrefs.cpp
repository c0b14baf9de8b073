/*
 * Serves a sealed key-value store from memory and saves changes in batches. Opening loads the
 * still sealed entries and the device key; changes wait in plain text in a pending list, which
 * reads consult first, until a save seals and commits them together. Failures take two paths: a
 * storage fault keeps the changes pending for a later save, while other failures to open mark the
 * store as damaged, after which changes are refused. A damaged store is left by building a
 * complete new one in a side folder and swapping the files.
 */
#include "Platform/PlayerPrefs.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Platform/FileSystem.h"
#include "Platform/StorageSync.h"

#include <sodium.h>


namespace Platform {
namespace {

std::unique_ptr<PlayerPrefs>& SharedSlot()
{
    static std::unique_ptr<PlayerPrefs> shared;
    return shared;
}

// Turns the file system error into a storage fault, because OpenOrRecord takes other exceptions
// for damage and would then refuse changes.
void CreateFolder(const std::filesystem::path& folder)
{
    try {
        FileSystem::CreateDirectory(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw StorageFault::Error(StorageFault::FromFilesystemError(error));
    }
}

// Renames that can be undone in reverse order.
class Moves {
public:
    void Move(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::rename(from, to);
        // Noted only after the rename succeeded, so Undo touches no move that did not happen.
        done_.emplace_back(from, to);
    }
    void Undo() noexcept
    {
        // Newest first: in SwapIn the new database must leave its name before the old one returns
        // to it. In forward order the old file would replace the new one and then be carried off
        // to the staging folder. A failed step does not stop the others.
        for (auto move = done_.rbegin(); move != done_.rend(); ++move) {
            std::error_code ignored;
            std::filesystem::rename(move->second, move->first, ignored);
        }
        done_.clear();
    }

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done_;
};

const std::vector<std::string>& StoreFileNames()
{
    static const std::string database = PlayerPrefs::databaseFileName;
    // The database's side files move with it, so a new database never meets an old log. The last
    // entry is a folder, which a rename moves whole.
    static const std::vector<std::string> names{database, database + "-wal", database + "-shm",
                                                PlayerPrefs::keyFileName, PlayerPrefs::lastGoodFolderName};
    return names;
}

}  // namespace

PlayerPrefs::PlayerPrefs(const std::filesystem::path& folder) : folder_(folder), lastGood_(folder / lastGoodFolderName)
{
    OpenOrRecord();
}

PlayerPrefs::~PlayerPrefs()
{
    if (unwrittenKey_)
        sodium_memzero(unwrittenKey_->data(), unwrittenKey_->size());
}

PlayerPrefs& PlayerPrefs::Shared()
{
    auto& shared = SharedSlot();
    if (!shared)
        shared = std::make_unique<PlayerPrefs>(FileSystem::PersistentDataPath());
    return *shared;
}

void PlayerPrefs::CloseShared() { SharedSlot().reset(); }

// ---- opening ----

void PlayerPrefs::OpenOrRecord()
{
    try {
        Open();
    } catch (const StorageFault::Error& error) {
        // A fault can be retried by Save; the handler below is for contents that cannot be relied
        // on, which a retry would not mend.
        readable_ = false;
        RecordFault(error.fault(), "the store cannot be read; changes are kept in memory until a save succeeds");
    } catch (const std::exception& error) {
        MarkDamaged(error.what());
    }
}

// The database is read before the key is looked at, so a lost key is told apart from a first start.
void PlayerPrefs::Open()
{
    // Everything loaded from disk is dropped, but the pending changes and the record of committed
    // values stay, since Reopen runs this in the middle of a save.
    database_.reset();
    cipher_.reset();
    unwrittenKey_.reset();
    entries_.clear();
    keyCheckStored_ = false;
    readable_ = false;
    CreateFolder(folder_);
    try {
        OpenDatabase();
    } catch (const StorageFault::Error&) {
        throw;
    } catch (const std::exception& damage) {
        // The key still serves the raw view and the last-good copies of a damaged database.
        database_.reset();
        entries_.clear();
        try {
            if (std::optional<DeviceKey::Bytes> key = DeviceKey::Read(folder_ / keyFileName)) {
                cipher_.emplace(*key);
                sodium_memzero(key->data(), key->size());
            }
        } catch (const std::exception&) {
            // no key to read: the damage is what counts
        }
        throw;
    }
    LoadDeviceKey();
    // Set last, so a readable store has its entries loaded and a cipher whose key passed the
    // check.
    readable_ = true;
}

// A database that cannot be written is still read; one that is missing reads as empty.
void PlayerPrefs::OpenDatabase()
{
    const std::filesystem::path file = folder_ / databaseFileName;
    try {
        database_ = std::make_unique<PrefsDatabase>(file);
    } catch (const StorageFault::Error& error) {
        RecordFault(error.fault(), "the store cannot be written; its values are read and changes are kept in memory "
                                   "until a save succeeds");
        std::error_code missing;
        // Only a file known to be absent reads as empty. If the existence check itself fails, the
        // read-only open below decides.
        if (!std::filesystem::exists(file, missing) && !missing)
            return;
        database_ = std::make_unique<PrefsDatabase>(file, PrefsDatabase::Access::ReadOnly);
    }
    entries_ = database_->ReadAll();
}

void PlayerPrefs::LoadDeviceKey()
{
    // Taken before the key check entry is removed: a store whose values were all deleted still
    // holds that entry and must not look like a lost database.
    const bool databaseEmpty = entries_.empty();
    std::optional<std::string> storedKeyCheck;
    if (const auto check = entries_.find(keyCheckName); check != entries_.end()) {
        storedKeyCheck = check->second;
        entries_.erase(check);
    }
    const std::filesystem::path keyFile = folder_ / keyFileName;
    std::optional<DeviceKey::Bytes> key = DeviceKey::Read(keyFile);
    // A new key could not open the stored values, so one is made only when there are none.
    if (!key && !entries_.empty())
        throw std::runtime_error("the device key " + keyFile.string() + " is missing while values are stored");
    const bool firstKey = !key;
    if (firstKey)
        key = KeepNewKey(keyFile);
    cipher_.emplace(*key);
    sodium_memzero(key->data(), key->size());
    // An existing key and last-good copies beside an empty database mean the database was lost.
    // The cipher is already set here, so ReadLastGood still works after this throw.
    if (!firstKey && databaseEmpty && lastGood_.Any())
        throw std::runtime_error("the database " + (folder_ / databaseFileName).string() +
                                 " is empty or missing although values were saved in it");
    CheckDeviceKey(storedKeyCheck);
}

// A key that cannot be written yet serves from memory and is written before the next commit.
DeviceKey::Bytes PlayerPrefs::KeepNewKey(const std::filesystem::path& keyFile)
{
    const DeviceKey::Bytes key = DeviceKey::Generate();
    try {
        // OpenDatabase has recorded a fault in both of these cases, so fault_ is set. The throw
        // goes to the handler below, which keeps the key in memory.
        if (!database_ || database_->readOnly())
            throw StorageFault::Error(*fault_);
        return DeviceKey::Keep(keyFile, key);
    } catch (const StorageFault::Error& error) {
        if (!fault_)
            RecordFault(error.fault(), "the device key cannot be written yet; changes are kept in memory");
        unwrittenKey_ = key;
        return key;
    }
}

// Values sealed under another key would all read as absent, and the next save would bury them.
void PlayerPrefs::CheckDeviceKey(const std::optional<std::string>& storedKeyCheck)
{
    // A missing or different check counts as not stored. That is an error only when there are
    // values; an empty store gets the right check with its next commit.
    keyCheckStored_ = storedKeyCheck == cipher_->KeyCheck();
    if (!entries_.empty() && !keyCheckStored_)
        throw std::runtime_error("the device key " + (folder_ / keyFileName).string() +
                                 " is not the key the stored values were sealed with");
}

// A store that was read only, or not at all, is opened anew for writing; pending changes stay.
void PlayerPrefs::Reopen()
{
    // Cleared first, so a fault found after Open comes from this attempt.
    fault_.reset();
    try {
        Open();
    } catch (const StorageFault::Error&) {
        readable_ = false;
        throw;
    } catch (const std::exception& error) {
        MarkDamaged(error.what());
        throw;
    }
    // Open also returns normally with a read-only database or a key not yet written. Throwing here
    // keeps Save from going on to Commit in that state.
    if (fault_)
        throw StorageFault::Error(*fault_);
}

void PlayerPrefs::MarkDamaged(const std::string& reason)
{
    damage_ = reason;
    Engine::Log::Error("PlayerPrefs: " + reason + "; the store is kept as it is and changes are refused.");
}

// Logged once, not at every retry.
void PlayerPrefs::RecordFault(const StorageFault& fault, std::string_view consequence)
{
    const std::string line = "PlayerPrefs: " + std::string(consequence) + ": " + fault.Describe();
    // Compares the whole line, so a different fault is still logged. A successful save clears the
    // stored line, and the same fault is logged again if it returns.
    if (loggedFault_ != line)
        Engine::Log::Error(line);
    loggedFault_ = line;
    fault_ = fault;
}

void PlayerPrefs::RequireIntact() const
{
    if (Damaged())
        throw IntegrityError("PlayerPrefs: the store cannot be read: " + *damage_);
}

void PlayerPrefs::RequireReadable() const
{
    if (!readable_)
        throw StorageFault::Error(fault_.value_or(StorageFault(StorageFault::Kind::Other, "the store is not open")));
}

bool PlayerPrefs::RefuseChange(std::string_view key) const
{
    if (Damaged())
        Engine::Log::Error("PlayerPrefs: the store is damaged; the change to \"" + std::string(key) + "\" is refused.");
    return Damaged();
}

// ---- protected view ----

bool PlayerPrefs::HasKey(std::string_view key) const
{
    RequireIntact();
    // A pending entry without a value is a deletion. Pending changes are looked at before
    // RequireReadable, so callers see their own changes even while the disk cannot be read.
    if (const auto pending = pending_.find(key); pending != pending_.end())
        return pending->second.value.has_value();
    RequireReadable();
    return entries_.contains(InternalName(key));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const
{
    RequireIntact();
    if (const auto pending = pending_.find(key); pending != pending_.end())
        return pending->second.value.value_or(std::string(fallback));
    RequireReadable();
    const std::string name = InternalName(key);
    const auto entry = entries_.find(name);
    if (entry == entries_.end())
        return std::string(fallback);
    std::optional<std::string> value = cipher_->Open(entry->second, name);
    // Throws instead of returning the fallback, so a value that fails its check is not mistaken
    // for an absent one.
    if (!value)
        throw IntegrityError("PlayerPrefs: the value of \"" + std::string(key) + "\" fails its integrity check");
    return std::move(*value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetString(key, value, SavePolicy{}); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value, SavePolicy policy)
{
    if (RefuseChange(key))
        return;
    // The last change to a key wins and replaces the earlier policy too.
    pending_.insert_or_assign(std::string(key), Pending{std::string(value), std::move(policy)});
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    if (RefuseChange(key))
        return;
    pending_.insert_or_assign(std::string(key), Pending{});
}

// ---- saving ----

bool PlayerPrefs::Save()
{
    if (Damaged())
        return false;
    // With a fault recorded the save goes on even when nothing is pending, so that the store can
    // recover.
    if (pending_.empty() && !fault_)
        return true;
    try {
        // Reopening drops a key that was never written and makes another. Nothing is lost by it,
        // because pending values are plain text and nothing was committed under the dropped key.
        if (!database_ || database_->readOnly() || unwrittenKey_)
            Reopen();
        if (!pending_.empty())
            Commit();
    } catch (const StorageFault::Error& error) {
        RecordFault(error.fault(), "saving failed; the changes stay pending");
        return false;
    } catch (const std::exception& error) {
        // Reopen has marked and logged the damage already, so no fault is recorded on top of it.
        if (Damaged())
            return false;
        RecordFault({StorageFault::Kind::Other, error.what()}, "saving failed; the changes stay pending");
        return false;
    }
    fault_.reset();
    loggedFault_.clear();
    return true;
}

bool PlayerPrefs::SaveOrUndo(const std::function<void()>& change)
{
    // Holds the changes that were pending before the call. Restoring it undoes only what `change`
    // queued, along with any merge results a failed commit wrote into the pending values.
    PendingChanges before = pending_;
    change();
    if (Save())
        return true;
    pending_ = std::move(before);
    return false;
}

void PlayerPrefs::Commit()
{
    PrefsDatabase::Changes changes;
    // The changes are built inside the callback, and a copy is kept so that AfterCommit puts
    // exactly the committed sealed text into memory.
    database_->Commit([&] { return changes = PrepareChanges(); });
    AfterCommit(changes);
}

PrefsDatabase::Changes PlayerPrefs::PrepareChanges()
{
    PrefsDatabase::Changes changes;
    for (auto& [key, pending] : pending_) {
        const std::string name = InternalName(key);
        if (!pending.value) {
            changes.emplace(name, std::nullopt);
            continue;
        }
        // The result goes back into the pending value, so the last-good copy holds the merged
        // text. After a failed commit it stays there, so a merge function must accept its own
        // earlier result as the pending value.
        if (pending.policy.merge)
            pending.value = Merged(key, name, pending);
        changes.emplace(name, cipher_->Seal(*pending.value, name));
    }
    if (!keyCheckStored_)
        changes.emplace(keyCheckName, cipher_->KeyCheck());
    return changes;
}

// What is stored now, when another writer put it there, is merged with the pending value.
std::string PlayerPrefs::Merged(const std::string& key, const std::string& name, Pending& pending) const
{
    const std::optional<std::string> stored = database_->Read(name);
    // Sealed text equal to our last commit means nobody wrote in between, and the pending value
    // stands. The first save of a key after opening has no such record, so it merges with whatever
    // is stored.
    const auto ours = committed_.find(name);
    if (!stored || (ours != committed_.end() && ours->second == *stored))
        return *pending.value;
    const std::optional<std::string> opened = cipher_->Open(*stored, name);
    // Save catches this and keeps the changes pending, so the other writer's value is not
    // overwritten.
    if (!opened)
        throw IntegrityError("the value of \"" + key + "\" stored meanwhile by another writer fails its integrity check");
    return pending.policy.merge(*opened, *pending.value);
}

void PlayerPrefs::AfterCommit(const PrefsDatabase::Changes& changes)
{
    for (const auto& [name, value] : changes) {
        if (value) {
            entries_[name] = *value;
            committed_[name] = *value;
        } else {
            entries_.erase(name);
            committed_.erase(name);
        }
    }
    // The loop above may have added the key check, but entries_ holds only real values once the
    // store is open.
    entries_.erase(keyCheckName);
    keyCheckStored_ = true;
    if (!database_->Checkpoint())
        Engine::Log::Warning("PlayerPrefs: the write-ahead log could not be emptied now; the next save tries again.");
    // Runs before the pending list is cleared, because only that list has the plain values. A
    // deletion writes no copy and leaves earlier ones as they are.
    for (const auto& [key, pending] : pending_) {
        if (pending.value && pending.policy.keepLastGood)
            WriteLastGood(InternalName(key), *pending.value);
    }
    pending_.clear();
    StorageSync::AfterWrite();
}

// ---- last-good copies ----

// The value is saved already; a copy that cannot be written leaves the previous copy in place.
void PlayerPrefs::WriteLastGood(const std::string& name, const std::string& value)
{
    try {
        // An exception let out here would make Save report a failure for values that are already
        // committed.
        lastGood_.Write(*cipher_, name, value);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("PlayerPrefs: a last-good copy could not be written: ") + error.what());
    }
}

std::optional<std::string> PlayerPrefs::ReadLastGood(std::string_view key) const
{
    // Does not require an intact store, since the copies are needed when it is damaged; a readable
    // key is enough.
    return cipher_ ? lastGood_.Read(*cipher_, InternalName(key)) : std::nullopt;
}

// ---- replacing a damaged store ----

std::filesystem::path PlayerPrefs::ReplaceStore(const std::vector<Value>& values)
{
    // Built first, while the old store is untouched, so a failure here changes nothing.
    const std::filesystem::path staging = BuildAside(values);
    const std::filesystem::path aside = folder_ / (damagedFolderPrefix + Engine::Guid::NewGuid().ToStringN());
    // Closing must leave the database's files in place, so that SwapIn can move them aside
    // together.
    if (database_)
        database_->KeepFilesOnClose();
    database_.reset();
    SwapIn(staging, aside);
    Engine::Log::Warning("PlayerPrefs: the damaged store was moved to " + aside.string() + "; a new one begins.");
    // The old state is cleared before OpenOrRecord, which may record a fault or damage of the new
    // store. Unsaved changes are dropped; only the given values carry over.
    damage_.reset();
    fault_.reset();
    loggedFault_.clear();
    committed_.clear();
    pending_.clear();
    // A new object forgets which slots were written in the folder that has just been moved away.
    lastGood_ = LastGoodCopies(folder_ / lastGoodFolderName);
    OpenOrRecord();
    return aside;
}

// A whole new store in a folder of its own: its key, and a database holding the values.
std::filesystem::path PlayerPrefs::BuildAside(const std::vector<Value>& values) const
{
    // Lies inside the store's folder, so SwapIn can rename its files into place instead of copying
    // them.
    const std::filesystem::path staging = folder_ / (".new-store-" + Engine::Guid::NewGuid().ToStringN());
    try {
        // Lives only within the try block: its database is closed before the caller moves the
        // files, and also before the handler deletes them.
        PlayerPrefs fresh(staging);
        const auto failure = [&fresh] {
            return StorageFault::Error(fresh.Fault().value_or(StorageFault(StorageFault::Kind::Other, "a new store cannot be made")));
        };
        if (!fresh.Readable() || fresh.Damaged())
            throw failure();
        for (const Value& value : values)
            fresh.SetString(value.key, value.value, value.policy);
        if (!fresh.Save())
            throw failure();
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        throw;
    }
    return staging;
}

// The damaged files go aside and the new ones take their names; any failure moves everything back.
void PlayerPrefs::SwapIn(const std::filesystem::path& staging, const std::filesystem::path& aside)
{
    Moves moves;
    try {
        std::filesystem::create_directory(aside);
        // All old files leave before a new one arrives, since a rename would replace a file of the
        // same name. Files that do not exist, such as an absent log, are skipped.
        for (const std::string& name : StoreFileNames()) {
            if (std::filesystem::exists(folder_ / name))
                moves.Move(folder_ / name, aside / name);
        }
        for (const std::string& name : StoreFileNames()) {
            if (std::filesystem::exists(staging / name))
                moves.Move(staging / name, folder_ / name);
        }
        FileSystem::SyncFolder(aside);
        FileSystem::SyncFolder(folder_);
    } catch (const std::filesystem::filesystem_error& error) {
        // Undo comes first, as it returns the new files to staging, which is then deleted. For the
        // aside folder `remove` is used, not `remove_all`: it fails on a folder that is not empty,
        // so an old file that could not be moved back is kept.
        moves.Undo();
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        std::filesystem::remove(aside, ignored);
        // ReplaceStore closed the database before the swap, so the old store is opened again.
        OpenOrRecord();
        throw StorageFault::Error(StorageFault::FromFilesystemError(error));
    }
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    StorageSync::AfterWrite();
}

// ---- raw view ----

std::string PlayerPrefs::InternalName(std::string_view key) const
{
    // Without a cipher there is no real name to give. The protected reads call RequireReadable
    // first and ReadLastGood tests the cipher, so neither searches with this result.
    return cipher_ ? cipher_->InternalName(key) : std::string();
}

bool PlayerPrefs::HasRawEntry(std::string_view internalName) const
{
    // Looks at the loaded entries without requiring an intact store, so it still answers when the
    // key is missing or wrong. Pending changes are not seen.
    return entries_.contains(std::string(internalName));
}

std::string PlayerPrefs::GetRawString(std::string_view internalName) const
{
    const auto entry = entries_.find(std::string(internalName));
    // Returns the sealed text as stored. An absent entry gives an empty string; HasRawEntry tells
    // whether the entry exists.
    return entry == entries_.end() ? std::string() : entry->second;
}

}  // namespace Platform
