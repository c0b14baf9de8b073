#pragma once

#include "Platform/PrefsCipher.h"
#include "Platform/PrefsDatabase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// The protected key-value store: one SQLite database in a data folder, every logical key kept
// under an internal name (see PrefsCipher) and every value sealed under the device key, which lives
// in its own owner-only file made on first use. Set and delete change the in-memory view; Save
// commits every pending change in one transaction.
//
// A database that cannot be opened or read, a key file that cannot be read, or values stored without
// the check of the present device key (the key file lost or replaced) make the store damaged: it keeps the files exactly as they are, every
// protected read throws IntegrityError, and changes are refused with a logged error.
class PlayerPrefs {
public:
    // A stored value that fails its check, or a store that cannot be read.
    class IntegrityError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* databaseFileName = "prefs.db";
    static constexpr const char* keyFileName = "prefs.key";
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
    // Moves the files of a damaged store, untouched, into a new folder beside them and opens an
    // empty store in their place; returns that folder. Throws std::filesystem::filesystem_error when
    // a file cannot be moved and std::runtime_error when the new store cannot be opened; the store
    // then stays damaged. An intact store is left alone (an empty path).
    std::filesystem::path SetAsideDamagedFiles();
    const std::filesystem::path& folder() const { return folder_; }

    // Protected view.
    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    // Commits the pending changes; false (logged) when they could not be written, and they stay pending.
    bool Save();

    // Raw view, for recovery backups: names and stored texts exactly as kept, never verified. A
    // damaged store answers what it can still read: no name without the device key, no entry
    // without a readable database.
    std::string InternalName(std::string_view key) const;
    bool HasRawEntry(std::string_view internalName) const;
    std::string GetRawString(std::string_view internalName) const;

private:
    void OpenOrMarkDamaged();
    void Open();
    void CheckDeviceKey(const std::optional<std::string>& storedKeyCheck);
    void MarkDamaged(const std::string& reason);
    void RequireIntact() const;
    bool RefuseChange(std::string_view key) const;

    std::filesystem::path folder_;
    std::unique_ptr<PrefsDatabase> database_;
    std::optional<PrefsCipher> cipher_;
    PrefsDatabase::Entries entries_;
    std::set<std::string> pending_;
    bool keyCheckStored_ = false;
    std::optional<std::string> damage_;
};

}  // namespace Platform
