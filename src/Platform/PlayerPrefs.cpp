#include "Platform/PlayerPrefs.h"

#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Platform/DeviceKey.h"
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

}  // namespace

PlayerPrefs::PlayerPrefs(const std::filesystem::path& folder) : folder_(folder) { OpenOrMarkDamaged(); }

PlayerPrefs::~PlayerPrefs() = default;

PlayerPrefs& PlayerPrefs::Shared()
{
    auto& shared = SharedSlot();
    if (!shared)
        shared = std::make_unique<PlayerPrefs>(FileSystem::PersistentDataPath());
    return *shared;
}

void PlayerPrefs::CloseShared() { SharedSlot().reset(); }

std::filesystem::path PlayerPrefs::SetAsideDamagedFiles()
{
    if (!Damaged())
        return {};
    database_.reset();
    const std::filesystem::path destination = folder_ / ("damaged-store-" + Engine::Guid::NewGuid().ToStringN());
    std::filesystem::create_directory(destination);
    const std::string database = databaseFileName;
    for (const std::string& name : {database, database + "-wal", database + "-shm", std::string(keyFileName)}) {
        if (std::filesystem::exists(folder_ / name))
            std::filesystem::rename(folder_ / name, destination / name);
    }
    Engine::Log::Warning("PlayerPrefs: the damaged store was moved to " + destination.string() + "; a new one begins.");
    cipher_.reset();
    entries_.clear();
    pending_.clear();
    keyCheckStored_ = false;
    damage_.reset();
    OpenOrMarkDamaged();
    RequireIntact();
    return destination;
}

void PlayerPrefs::OpenOrMarkDamaged()
{
    try {
        Open();
    } catch (const std::exception& e) {
        MarkDamaged(e.what());
    }
}

// The database is read before the key is looked at, so a lost key is told apart from a first start.
void PlayerPrefs::Open()
{
    FileSystem::CreateDirectory(folder_);
    database_ = std::make_unique<PrefsDatabase>(folder_ / databaseFileName);
    entries_ = database_->ReadAll();
    std::optional<std::string> storedKeyCheck;
    if (const auto check = entries_.find(keyCheckName); check != entries_.end()) {
        storedKeyCheck = check->second;
        entries_.erase(check);
    }
    const std::filesystem::path keyFile = folder_ / keyFileName;
    std::optional<DeviceKey::Bytes> key = DeviceKey::Read(keyFile);
    if (!key && !entries_.empty())
        throw std::runtime_error("the device key " + keyFile.string() + " is missing while values are stored");
    if (!key)
        key = DeviceKey::Create(keyFile);
    cipher_.emplace(*key);
    sodium_memzero(key->data(), key->size());
    CheckDeviceKey(storedKeyCheck);
}

// Values sealed under another key would all read as absent, and the next save would bury them.
void PlayerPrefs::CheckDeviceKey(const std::optional<std::string>& storedKeyCheck)
{
    keyCheckStored_ = storedKeyCheck == cipher_->KeyCheck();
    if (!entries_.empty() && !keyCheckStored_)
        throw std::runtime_error("the device key " + (folder_ / keyFileName).string() +
                                 " is not the key the stored values were sealed with");
}

void PlayerPrefs::MarkDamaged(const std::string& reason)
{
    damage_ = reason;
    Engine::Log::Error("PlayerPrefs: " + reason + "; the store is kept as it is and changes are refused.");
}

void PlayerPrefs::RequireIntact() const
{
    if (Damaged())
        throw IntegrityError("PlayerPrefs: the store cannot be read: " + *damage_);
}

bool PlayerPrefs::RefuseChange(std::string_view key) const
{
    if (Damaged())
        Engine::Log::Error("PlayerPrefs: the store is damaged; the change to \"" + std::string(key) + "\" is refused.");
    return Damaged();
}

bool PlayerPrefs::HasKey(std::string_view key) const
{
    RequireIntact();
    return entries_.contains(InternalName(key));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const
{
    RequireIntact();
    const std::string name = InternalName(key);
    const auto entry = entries_.find(name);
    if (entry == entries_.end())
        return std::string(fallback);
    std::optional<std::string> value = cipher_->Open(entry->second, name);
    if (!value)
        throw IntegrityError("PlayerPrefs: the value of \"" + std::string(key) + "\" fails its integrity check");
    return std::move(*value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    if (RefuseChange(key))
        return;
    std::string name = InternalName(key);
    entries_[name] = cipher_->Seal(value, name);
    pending_.insert(std::move(name));
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    if (RefuseChange(key))
        return;
    std::string name = InternalName(key);
    entries_.erase(name);
    pending_.insert(std::move(name));
}

bool PlayerPrefs::Save()
{
    if (Damaged())
        return false;
    if (pending_.empty())
        return true;
    PrefsDatabase::Changes changes;
    for (const std::string& name : pending_) {
        const auto entry = entries_.find(name);
        changes.emplace(name, entry == entries_.end() ? std::nullopt : std::optional<std::string>(entry->second));
    }
    if (!keyCheckStored_)
        changes.emplace(keyCheckName, cipher_->KeyCheck());
    try {
        database_->Commit(changes);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("PlayerPrefs: saving failed: ") + e.what());
        return false;
    }
    pending_.clear();
    keyCheckStored_ = true;
    StorageSync::AfterWrite();
    return true;
}

std::string PlayerPrefs::InternalName(std::string_view key) const
{
    return cipher_ ? cipher_->InternalName(key) : std::string();
}

bool PlayerPrefs::HasRawEntry(std::string_view internalName) const
{
    return entries_.contains(std::string(internalName));
}

std::string PlayerPrefs::GetRawString(std::string_view internalName) const
{
    const auto entry = entries_.find(std::string(internalName));
    return entry == entries_.end() ? std::string() : entry->second;
}

}  // namespace Platform
