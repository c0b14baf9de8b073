#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/ProgressRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

using namespace ProgressTest;
using Korvel::WordConnect::ProgressRules;

namespace {

namespace fs = std::filesystem;

// The ways out of a damaged store that need no account: this device's last-good copy, or a new
// start with the damaged files kept.
class ProgressDeviceRecoveryTest : public ProgressStoreTest {
protected:
    // A guest who finished three levels, with a token stored beside them.
    void PlayThreeLevels()
    {
        StoreBeforeStart("korvel.token", "session token");
        ProgressStore::Initialize();
        for (int level = 1; level <= 3; ++level)
            ProgressStore::CompleteLevel(level, level == 2 ? 1.0f / 3.0f : 1.0f);
        played = ProgressStore::Snapshot();
    }

    // Starts afresh on the files as they are; the store must find them damaged.
    void StartDamaged()
    {
        Restart();
        Engine::LogCapture quiet;
        ProgressStore::Initialize();
        ASSERT_TRUE(ProgressStore::Quarantined());
    }

    // Every file of the data folder (but the recovery backups) by its path inside it.
    std::map<std::string, std::string> StoreFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder())) {
            const std::string relative = fs::relative(entry.path(), folder()).string();
            if (entry.is_regular_file() && !relative.starts_with("recovery-backups"))
                files[relative] = PlatformTest::FileBytes(entry.path());
        }
        return files;
    }

    std::vector<fs::path> Named(const std::string& prefix) const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder())) {
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path());
        }
        return found;
    }

    std::vector<fs::path> Backups() const
    {
        std::vector<fs::path> found;
        if (fs::exists(folder() / "recovery-backups")) {
            for (const auto& entry : fs::directory_iterator(folder() / "recovery-backups"))
                found.push_back(entry.path());
        }
        return found;
    }

    static void ExpectSoundAtNextStart(const ProgressData& expected)
    {
        Restart();
        Engine::LogCapture log;
        ProgressStore::Initialize();
        EXPECT_FALSE(ProgressStore::Quarantined());
        EXPECT_EQ(ProgressStore::Snapshot(), expected);
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    }

    ProgressData played;
};

// A changed byte, text that is no record, a database that is no database: the last-good copy
// brings the three levels back, after a backup of what was damaged.
TEST_F(ProgressDeviceRecoveryTest, ADamagedStoreIsRestoredFromTheLastGoodCopy)
{
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a changed byte",
         [this] {
             const std::string stored = *RawStored(ProgressKey("guest"));
             OverwriteStored(ProgressKey("guest"), PlatformTest::WithByteChanged(stored, stored.size() / 2));
         }},
        {"a record that breaks the rules",
         [] {
             Prefs().SetString(ProgressKey("guest"), R"({"levels":[{"levelNumber":2,"score":1,"completed":true}]})");
             ASSERT_TRUE(Prefs().Save());
         }},
        {"a database that is no database",
         [this] {
             Restart();
             PlatformTest::WriteFileBytes(folder() / Platform::PlayerPrefs::databaseFileName, std::string(8192, 'x'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        fs::remove_all(folder());
        PlayThreeLevels();
        c.damage();
        StartDamaged();
        EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(ProgressData{}));
        ASSERT_TRUE(ProgressStore::CanRestoreLastGood());

        ASSERT_TRUE(ProgressStore::RestoreLastGood());
        EXPECT_FALSE(ProgressStore::Quarantined());
        EXPECT_EQ(ProgressStore::Snapshot(), played);
        EXPECT_EQ(Backups().size(), 1u);
        ProgressStore::CompleteLevel(4, 1.0f);
        ProgressData four = played;
        four.levels[3] = {4, 1.0f, true};
        ExpectSoundAtNextStart(four);
    }
}

// The last-good copy also says whose record it is, when the profile key is what broke.
TEST_F(ProgressDeviceRecoveryTest, TheLastGoodCopyBringsBackTheAccountThatWasActive)
{
    ProgressStore::Initialize();
    ProgressStore::SelectProfile(accountId, Completed({1.0f, 1.0f}), false);
    const ProgressData account = ProgressStore::Snapshot();
    OverwriteStored("korvel.profile", PlatformTest::WithByteChanged(*RawStored("korvel.profile"), 3));
    StartDamaged();
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");

    ASSERT_TRUE(ProgressStore::RestoreLastGood());
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(ProgressStore::Snapshot(), account);
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_FALSE(ProgressStore::Quarantined());
}

// A replaced device key opens no copy: only a new start (or the cloud) is left.
TEST_F(ProgressDeviceRecoveryTest, NoLastGoodCopyOpensUnderAReplacedKey)
{
    PlayThreeLevels();
    Restart();
    PlatformTest::WriteFileBytes(folder() / Platform::PlayerPrefs::keyFileName, std::string(32, 'k'));
    StartDamaged();
    EXPECT_FALSE(ProgressStore::CanRestoreLastGood());
    EXPECT_FALSE(ProgressStore::RestoreLastGood());
    EXPECT_TRUE(ProgressStore::Quarantined());
}

// Start over: the damaged files go byte for byte into a damaged-store folder, the backup is
// written first, and the player begins anew on the same profile with the token that still reads.
TEST_F(ProgressDeviceRecoveryTest, StartingOverKeepsTheDamagedFilesByteForByte)
{
    PlayThreeLevels();
    const std::string stored = *RawStored(ProgressKey("guest"));
    OverwriteStored(ProgressKey("guest"), PlatformTest::WithByteChanged(stored, 7));
    const std::map<std::string, std::string> damaged = StoreFiles();
    ASSERT_TRUE(damaged.contains(Platform::PlayerPrefs::databaseFileName));
    ASSERT_TRUE(damaged.contains(Platform::PlayerPrefs::keyFileName));
    StartDamaged();

    ProgressStore::StartOver();
    EXPECT_FALSE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(ProgressData{}));
    EXPECT_EQ(Backups().size(), 1u);
    const std::vector<fs::path> aside = Named("damaged-store-");
    ASSERT_EQ(aside.size(), 1u);
    for (const auto& [name, bytes] : damaged) {
        ASSERT_TRUE(fs::exists(aside[0] / name)) << name;
        EXPECT_TRUE(PlatformTest::FileBytes(aside[0] / name) == bytes) << name << " changed";
    }
    EXPECT_TRUE(Named(".new-store-").empty());

    ExpectSoundAtNextStart(ProgressRules::Normalize(ProgressData{}));
    EXPECT_EQ(ProgressStore::ReadProtectedString("korvel.token", ""), "session token");
}

// The backup is written first; when the restored entries then cannot be written, the backup is
// taken back and the store stays as it was, still damaged.
TEST_F(ProgressDeviceRecoveryTest, ARecoveryWhoseEntriesCannotBeWrittenTakesItsBackupBack)
{
    PlayThreeLevels();
    const std::string stored = *RawStored(ProgressKey("guest"));
    OverwriteStored(ProgressKey("guest"), PlatformTest::WithByteChanged(stored, 9));
    PlatformTest::RawPrefsFile(folder() / Platform::PlayerPrefs::databaseFileName)
        .Execute("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string database = PlatformTest::FileBytes(folder() / Platform::PlayerPrefs::databaseFileName);
    StartDamaged();

    Engine::LogCapture quiet;
    EXPECT_THROW(ProgressStore::RestoreLastGood(), Platform::StorageFault::Error);
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_FALSE(ProgressStore::SavePending());
    Restart();
    EXPECT_TRUE(PlatformTest::FileBytes(folder() / Platform::PlayerPrefs::databaseFileName) == database);
}

}  // namespace
