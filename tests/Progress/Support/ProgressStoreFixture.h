#pragma once

#include "Platform/FileSystem.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"
#include "Platform/Support/RawPrefsFile.h"
#include "Progress/ProgressStore.h"
#include "Progress/Support/ProgressTestRecords.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ProgressTest {

using Korvel::WordConnect::ProgressStore;

inline const std::string accountId = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline const std::string otherAccountId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

inline std::string ProgressKey(const std::string& id) { return "korvel.progress." + id; }

// Each test starts the app afresh on a data folder of its own; Restart() is the next start on the
// same files.
class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(temp_.Path());
    }
    void TearDown() override
    {
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
    }

    std::filesystem::path folder() const { return temp_.Path(); }

    static void Restart() { ProgressStore::Reset(); }

    // Stores texts as an earlier run would have left them, then starts afresh.
    static void StoreBeforeStart(const std::string& key, const std::string& value)
    {
        Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Shared();
        prefs.SetString(key, value);
        ASSERT_TRUE(prefs.Save());
        Restart();
    }
    static void StoreRecordBeforeStart(const std::string& id, const ProgressData& record)
    {
        StoreBeforeStart(ProgressKey(id), Platform::Json::ToJson(record));
    }

    static Platform::PlayerPrefs& Prefs() { return Platform::PlayerPrefs::Shared(); }
    static std::string InternalName(const std::string& key) { return Prefs().InternalName(key); }

    // The stored text under `key`, read from the file with the store closed.
    std::optional<std::string> RawStored(const std::string& key) const
    {
        const std::string name = InternalName(key);
        Restart();
        return PlatformTest::RawPrefsFile(folder() / Platform::PlayerPrefs::databaseFileName).Get(name);
    }

    // Replaces the stored text under `key` behind the store's back; the store starts afresh.
    void OverwriteStored(const std::string& key, const std::string& text) const
    {
        const std::string name = InternalName(key);
        Restart();
        PlatformTest::RawPrefsFile(folder() / Platform::PlayerPrefs::databaseFileName).Set(name, text);
    }

    TestSupport::TempFolder temp_;
};

}  // namespace ProgressTest
