#pragma once

#include "Platform/DeviceKey.h"
#include "Platform/LastGoodCopies.h"
#include "Platform/PrefsCipher.h"
#include "Platform/PrefsDatabase.h"
#include "Platform/StorageFault.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The protected key-value store: one SQLite database in a data folder, every logical key kept
// under an internal name (see PrefsCipher) and every value sealed under the device key, which lives
// in its own owner-only file made on first use. Set and delete change the in-memory view; Save
// commits every pending change in one transaction.
//
// Two kinds of trouble are kept apart. Damage: a database that is not sound, a key file that is not
// a key, values stored without the check of the present device key (the key file lost or
// replaced), or an empty database where values were saved before; the store then keeps the files
// exactly as they are, every protected read throws IntegrityError and changes are refused. A fault
// (see StorageFault): the files cannot be read or written just now; the store reads what it can,
// keeps changes in memory and saves them once a save succeeds.
class PlayerPrefs {
public:
    // A stored value that fails its check, or a damaged store.
    class IntegrityError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // How a value is saved besides being stored.
    struct SavePolicy {
        // Combines the value stored meanwhile by another writer (the text as it stands on disk,
        // opened) with this one. Runs at save time inside the write transaction; throwing fails
        // the save.
        std::function<std::string(const std::string& stored, const std::string& pending)> merge;
        // After every save that stored the value, a sealed copy of it is written beside the store.
        bool keepLastGood = false;
    };

    struct Value {
        std::string key;
        std::string value;
        SavePolicy policy;
    };

    static constexpr const char* databaseFileName = "prefs.db";
    static constexpr const char* keyFileName = "prefs.key";
    static constexpr const char* lastGoodFolderName = "prefs.last-good";
    static constexpr const char* damagedFolderPrefix = "damaged-store-";
    // The row of the key check; internal names are hex digits, so no logical key can take it.
    static constexpr const char* keyCheckName = "device-key-check";

    explicit PlayerPrefs(const std::filesystem::path& folder);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    // The app's store, opened in FileSystem::PersistentDataPath() on first use.
    static PlayerPrefs& Shared();
    // Closes the app's store, dropping unsaved changes; the next Shared() opens the store of the
    // data folder set then (a fresh start, in tests).
    static void CloseShared();

    bool Damaged() const { return damage_.has_value(); }
    // What keeps the files from being read or written; none while they can be. Found when the store
    // opens or a save fails; cleared by a save that succeeds.
    const std::optional<StorageFault>& Fault() const { return fault_; }
    // The stored values were read (some may still fail their check).
    bool Readable() const { return readable_; }
    bool HasUnsavedChanges() const { return !pending_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    // For a store found damaged (Damaged(), or values its owner found unusable): moves every file
    // of it (database, its journal files, key, last-good copies) untouched into a new
    // damaged-store-… folder beside them and puts a new store holding `values` in their place;
    // returns that folder. The new store is built aside first, so a failure, thrown as
    // StorageFault::Error, leaves every file as it was.
    std::filesystem::path ReplaceStore(const std::vector<Value>& values);

    // Protected view. Reads throw IntegrityError when the store is damaged or the value fails its
    // check, StorageFault::Error when the store could not be read.
    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void SetString(std::string_view key, std::string_view value, SavePolicy policy);
    void DeleteKey(std::string_view key);
    // Commits the pending changes; false (logged, and kept as Fault) when they could not be
    // written: they stay pending for the next save.
    [[nodiscard]] bool Save();
    // Makes the changes `change` makes and saves them; when that save fails they are undone in
    // memory too, and false is returned.
    [[nodiscard]] bool SaveOrUndo(const std::function<void()>& change);

    // The last-good copy of a value kept with SavePolicy::keepLastGood; none when there is none or
    // it fails its check (another device key, a changed byte).
    std::optional<std::string> ReadLastGood(std::string_view key) const;

    // Raw view, for recovery backups: names and stored texts exactly as kept, never verified. A
    // damaged store answers what it can still read: no name without the device key, no entry
    // without a readable database.
    std::string InternalName(std::string_view key) const;
    bool HasRawEntry(std::string_view internalName) const;
    std::string GetRawString(std::string_view internalName) const;

private:
    struct Pending {
        std::optional<std::string> value;  // none: delete
        SavePolicy policy;
    };
    using PendingChanges = std::map<std::string, Pending, std::less<>>;

    void OpenOrRecord();
    void Open();
    void OpenDatabase();
    void LoadDeviceKey();
    DeviceKey::Bytes KeepNewKey(const std::filesystem::path& keyFile);
    void CheckDeviceKey(const std::optional<std::string>& storedKeyCheck);
    void Reopen();
    void Commit();
    PrefsDatabase::Changes PrepareChanges();
    std::string Merged(const std::string& key, const std::string& name, Pending& pending) const;
    void AfterCommit(const PrefsDatabase::Changes& changes);
    void WriteLastGood(const std::string& name, const std::string& value);
    std::filesystem::path BuildAside(const std::vector<Value>& values) const;
    void SwapIn(const std::filesystem::path& staging, const std::filesystem::path& aside);
    void MarkDamaged(const std::string& reason);
    void RecordFault(const StorageFault& fault, std::string_view consequence);
    void RequireIntact() const;
    void RequireReadable() const;
    bool RefuseChange(std::string_view key) const;

    std::filesystem::path folder_;
    std::unique_ptr<PrefsDatabase> database_;
    std::optional<PrefsCipher> cipher_;
    // A key made while its file could not be written; written before the next commit.
    std::optional<DeviceKey::Bytes> unwrittenKey_;
    PrefsDatabase::Entries entries_;      // as stored
    PrefsDatabase::Entries committed_;    // the texts this store wrote last, by name
    PendingChanges pending_;
    LastGoodCopies lastGood_;
    bool keyCheckStored_ = false;
    bool readable_ = false;
    std::optional<std::string> damage_;
    std::optional<StorageFault> fault_;
    std::string loggedFault_;
};

}  // namespace Platform
