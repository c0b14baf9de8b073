/*
 * Checks recovery of a damaged store from an account's cloud record, and the exact text of the
 * backup written before it. The format tests give RecoveryBackup fixed times and entries. The
 * others plant entries, let ProgressStore::Initialize find the damage, then call
 * RecoverFromAuthenticatedCloud. Raw values have to be read before that call, because it replaces
 * or deletes them; the fixture's helpers then match them against the one backup file and restart
 * to see what was installed.
 */
#include "Progress/Support/ProgressStoreFixture.h"

#include "Progress/ProgressRules.h"
#include "Progress/RecoveryBackup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <vector>

using namespace ProgressTest;
using Korvel::WordConnect::ProgressRules;
using Korvel::WordConnect::RecoveryBackup;

namespace {

// Comparisons pass this through ProgressRules::Normalize, since Snapshot returns the normalized
// record.
const ProgressData cloud = Completed({1.0f, 2.0f / 3.0f, 1.0f / 3.0f});

// Builds a UTC time whose fraction is counted in ticks of 100 ns: 1234567 ticks are 123456700 ns,
// or .1234567 s. The final cast keeps all seven digits only while the clock's duration is no
// coarser than one tick.
RecoveryBackup::Clock::time_point At(int year, unsigned month, unsigned day, int hours, int minutes, int seconds,
                                     int ticks)
{
    using namespace std::chrono;
    const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    return time_point_cast<RecoveryBackup::Clock::duration>(date + std::chrono::hours(hours) +
                                                            std::chrono::minutes(minutes) +
                                                            std::chrono::seconds(seconds) + nanoseconds(100) * ticks);
}

TEST(RecoveryBackupFormat, NamesTheFileAndTheTimeInUtc)
{
    // The sixteen bytes show up in the file name in this order, two lowercase hex digits each and
    // without hyphens.
    const Engine::Guid id({0x0f, 0x8f, 0xad, 0x5b, 0xd9, 0xcb, 0x46, 0x9f, 0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e});
    struct Case {
        RecoveryBackup::Clock::time_point time;
        const char* fileName;
        const char* roundTrip;
    };
    // The file name cuts the fraction to milliseconds, while the round-trip form keeps seven
    // digits. In the second row 9999999 ticks become 999; rounding up would carry the name into
    // the year 2000. The third row covers a leap day and zeros that must be padded.
    const Case cases[] = {
        {At(2031, 5, 4, 9, 8, 7, 1234567), "recovery-20310504090807123-0f8fad5bd9cb469fa16570867728950e.json",
         "2031-05-04T09:08:07.1234567Z"},
        {At(1999, 12, 31, 23, 59, 59, 9999999), "recovery-19991231235959999-0f8fad5bd9cb469fa16570867728950e.json",
         "1999-12-31T23:59:59.9999999Z"},
        {At(2024, 2, 29, 0, 0, 0, 0), "recovery-20240229000000000-0f8fad5bd9cb469fa16570867728950e.json",
         "2024-02-29T00:00:00.0000000Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecoveryBackup::FileName(c.time, id), c.fileName);
        EXPECT_EQ(RecoveryBackup::RoundTripUtc(c.time), c.roundTrip);
    }
}

TEST(RecoveryBackupFormat, LaysOutTheTextLineByLine)
{
    const auto time = At(2031, 5, 4, 9, 8, 7, 1234567);
    // With no entries a blank line remains between the brackets.
    EXPECT_EQ(RecoveryBackup::Text(time, "a\"b", {}),
              "{\n"
              "  \"recoveredAtUtc\": \"2031-05-04T09:08:07.1234567Z\",\n"
              "  \"authenticatedProfileId\": \"a\"b\",\n"  // the id is written as passed
              "  \"entries\": [\n"
              "\n"
              "  ]\n"
              "}\n");
    // Unlike the id, the three entry fields are escaped: quote, backslash, newline and carriage
    // return each become a two-character sequence. The comma follows the first entry only.
    EXPECT_EQ(RecoveryBackup::Text(time, "id", {{"k\"1", "r\\1", "v\n1"}, {"k2", "r2", "v\r2"}}),
              "{\n"
              "  \"recoveredAtUtc\": \"2031-05-04T09:08:07.1234567Z\",\n"
              "  \"authenticatedProfileId\": \"id\",\n"
              "  \"entries\": [\n"
              "    {\"logicalKey\": \"k\\\"1\", \"rawKey\": \"r\\\\1\", \"rawValue\": \"v\\n1\"},\n"
              "    {\"logicalKey\": \"k2\", \"rawKey\": \"r2\", \"rawValue\": \"v\\r2\"}\n"
              "  ]\n"
              "}\n");
}

class ProgressRecoveryTest : public ProgressStoreTest {
protected:
    std::filesystem::path BackupFolder() const { return folder() / "recovery-backups"; }

    // The text of the one backup written, without its byte-order mark.
    std::string OnlyBackupText() const
    {
        std::vector<std::filesystem::path> files;
        // A missing folder makes directory_iterator throw, which also fails the test.
        for (const auto& entry : std::filesystem::directory_iterator(BackupFolder()))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        // EXPECT_EQ does not stop the function, and ASSERT_EQ cannot be used where a value is
        // returned, so this return keeps files[0] from being read on an empty list.
        if (files.size() != 1)
            return "";
        EXPECT_EQ(ProgressStore::LastRecoveryBackupPath(), files[0].string());
        // The 17 digits are 14 for date and time down to the second and 3 for milliseconds; the 32
        // hex digits are the id. regex_match needs the whole name to fit.
        EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex("recovery-[0-9]{17}-[0-9a-f]{32}\\.json")))
            << files[0];
        const std::string bytes = PlatformTest::FileBytes(files[0]);
        EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
        // With fewer than three bytes in the file, substr throws instead of returning an empty
        // text.
        return bytes.substr(3);
    }

    // Gives one expected entry line without its comma, which ExpectedBackup adds. Key and raw
    // value go in unescaped, so this suits only values without quotes, backslashes or control
    // characters.
    std::string EntryLine(const std::string& key, const std::string& raw) const
    {
        return "    {\"logicalKey\": \"" + key + "\", \"rawKey\": \"" + InternalName(key) + "\", \"rawValue\": \"" +
               raw + "\"}";
    }

    // The next start finds the recovered account with its token and the cloud record, and no damage.
    static void ExpectRecoveredAtNextStart(const std::string& token)
    {
        // Without the restart the checks below could pass on state still in memory, even if
        // recovery had saved nothing.
        Restart();
        ProgressStore::Initialize();
        EXPECT_FALSE(ProgressStore::StorageCorrupted());
        EXPECT_EQ(ProgressStore::ProfileId(), accountId);
        EXPECT_EQ(ProgressStore::ReadProtectedString("korvel.token", ""), token);
        EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(cloud));
    }

    // A backup of the account `accountId` with these entry lines (at least one), its time line as
    // WithoutTime leaves it.
    static std::string ExpectedBackup(const std::vector<std::string>& entryLines)
    {
        std::string text = "{\n  TIME\n  \"authenticatedProfileId\": \"" + accountId + "\",\n  \"entries\": [\n";
        // Only the last line goes without a comma: three entries get two.
        for (size_t i = 0; i < entryLines.size(); ++i)
            text += entryLines[i] + (i + 1 < entryLines.size() ? ",\n" : "\n");
        return text + "  ]\n}\n";
    }

    // The backup's text with its time replaced by a fixed one, after checking the time's form.
    static std::string WithoutTime(const std::string& text)
    {
        // The pattern takes in the line's newline, which the replacement puts back, so the layout
        // stays comparable. If nothing matches, the text is returned unchanged and the caller's
        // comparison fails as well.
        const std::regex timeLine("  \"recoveredAtUtc\": \"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{7}Z\",\n");
        EXPECT_TRUE(std::regex_search(text, timeLine)) << text;
        return std::regex_replace(text, timeLine, "  TIME\n");
    }
};

TEST_F(ProgressRecoveryTest, RefusesAndChangesNothingUnlessEveryConditionHolds)
{
    const std::string upperId = "0F8FAD5B-D9CB-469F-A165-70867728950E";  // accountId in capitals
    ProgressData skipped;
    // Level 2 without level 1 breaks the progress rules, which makes this cloud record invalid.
    skipped.levels = {{2, 1.0f, true}};
    struct Case {
        const char* what;
        std::string active, local, authenticated;
        // Hides the constant of the same name only inside Case; the rows below still read the
        // constant. std::nullopt means that no cloud record was passed.
        std::optional<ProgressData> cloud;
        std::string token;
    };
    // Where the ids are not what is being tested they agree, so another condition has to refuse:
    // "abc" is given twice so that its form decides, not a mismatch. The row with capitals shows
    // that ids are compared with regard to case.
    const Case cases[] = {
        {"blank local id", "guest", " \t", accountId, cloud, "token"},
        {"empty authenticated id", "guest", accountId, "", cloud, "token"},
        {"ids differing by case", "guest", upperId, accountId, cloud, "token"},
        {"not a GUID", "guest", "abc", "abc", cloud, "token"},
        {"another account active", otherAccountId, accountId, accountId, cloud, "token"},
        {"blank token", "guest", accountId, accountId, cloud, "\n "},
        {"invalid cloud", "guest", accountId, accountId, skipped, "token"},
        {"absent cloud", accountId, accountId, accountId, std::nullopt, "token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is not emptied between rows, so the profile key is written anew each time to
        // choose the active profile.
        Restart();
        StoreBeforeStart("korvel.profile", c.active);
        // This text reads back from Prefs as it was written, but it is no progress record, and
        // that is the damage Initialize finds.
        StoreBeforeStart(ProgressKey(c.active), "damaged");
        ProgressStore::Initialize();
        ASSERT_TRUE(ProgressStore::StorageCorrupted());
        // A condition that does not hold gives false, not an exception, and the checks below find
        // profile, version, backup folder and stored text untouched.
        EXPECT_FALSE(ProgressStore::RecoverFromAuthenticatedCloud(c.local, c.authenticated, c.cloud, c.token));
        EXPECT_TRUE(ProgressStore::StorageCorrupted());
        EXPECT_EQ(ProgressStore::ProfileId(), c.active);
        EXPECT_EQ(ProgressStore::Version(), 0);
        EXPECT_FALSE(ProgressStore::LastRecoveryBackupPath().has_value());
        EXPECT_FALSE(std::filesystem::exists(BackupFolder()));
        EXPECT_EQ(Prefs().GetString(ProgressKey(c.active)), "damaged");
    }
}

TEST_F(ProgressRecoveryTest, BacksUpTheAccountEntriesThatExistAndInstallsTheCloudRecord)
{
    StoreBeforeStart("korvel.profile", accountId);
    StoreBeforeStart("korvel.token", "old token");
    // Four local levels at 0.5 against three in the cloud: a merge would show as a fourth level or
    // as a level 3 above the cloud's 1/3.
    StoreRecordBeforeStart(accountId, Completed({0.5f, 0.5f, 0.5f, 0.5f}));
    const std::string profileRaw = *RawStored("korvel.profile");
    const std::string tokenRaw = *RawStored("korvel.token");
    const std::string progressRaw = *RawStored(ProgressKey(accountId));
    ProgressStore::Initialize();
    int changes = 0;
    // Subscribed after Initialize, so only the recovery is counted; it replaces both token and
    // record yet announces one change.
    ProgressStore::Changed.Subscribe([&changes] { ++changes; });

    ASSERT_TRUE(ProgressStore::RecoverFromAuthenticatedCloud(accountId, accountId, cloud, "new token"));
    EXPECT_EQ(WithoutTime(OnlyBackupText()),
              ExpectedBackup({EntryLine("korvel.profile", profileRaw), EntryLine("korvel.token", tokenRaw),
                              EntryLine(ProgressKey(accountId), progressRaw)}));
    EXPECT_TRUE(std::filesystem::path(*ProgressStore::LastRecoveryBackupPath()).is_absolute());
    EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(cloud));  // nothing local merged in
    EXPECT_EQ(changes, 1);

    ExpectRecoveredAtNextStart("new token");
}

TEST_F(ProgressRecoveryTest, BacksUpTheDamagedEntriesFirstThenDeletesThem)
{
    // "abc" is no valid profile id, so the store falls back to the guest and reads the guest's
    // record too. That is why both keys are reported as damaged, the profile first.
    StoreBeforeStart("korvel.profile", "abc");
    StoreBeforeStart("korvel.token", "token");
    StoreRecordBeforeStart("guest", Completed({1.0f}));
    const std::string guestRaw = *RawStored(ProgressKey("guest"));
    OverwriteStored(ProgressKey("guest"), PlatformTest::WithByteChanged(guestRaw, 10));
    // Read again after the overwrite, because the backup must hold the damaged bytes and not the
    // sound ones in guestRaw.
    const std::string damagedGuestRaw = *RawStored(ProgressKey("guest"));
    const std::string profileRaw = *RawStored("korvel.profile");
    const std::string tokenRaw = *RawStored("korvel.token");
    ProgressStore::Initialize();
    ASSERT_EQ(ProgressStore::CorruptedKeys(), (std::vector<std::string>{"korvel.profile", ProgressKey("guest")}));

    ASSERT_TRUE(ProgressStore::RecoverFromAuthenticatedCloud(accountId, accountId, cloud, "session"));
    // Damaged entries come first, in the order of CorruptedKeys, then the intact token. The
    // account has no stored record yet, so it gets no line.
    EXPECT_EQ(WithoutTime(OnlyBackupText()),
              ExpectedBackup({EntryLine("korvel.profile", profileRaw), EntryLine(ProgressKey("guest"), damagedGuestRaw),
                              EntryLine("korvel.token", tokenRaw)}));
    EXPECT_FALSE(ProgressStore::StorageCorrupted());
    EXPECT_TRUE(ProgressStore::CorruptedKeys().empty());

    ExpectRecoveredAtNextStart("session");
    // The guest's damaged entry is gone from storage, although the recovery installed another
    // profile.
    EXPECT_FALSE(Prefs().HasKey(ProgressKey("guest")));
}

// Nothing of an unreadable store can be backed up entry by entry; its files are kept whole instead.
TEST_F(ProgressRecoveryTest, RecoveryReplacesAnUnreadableStore)
{
    StoreBeforeStart("korvel.profile", accountId);
    const std::filesystem::path database = folder() / Platform::PlayerPrefs::databaseFileName;
    // Overwrites the whole database file, so the profile entry stored just before can no longer be
    // read.
    PlatformTest::WriteFileBytes(database, std::string(4096, 'x'));
    ProgressStore::Initialize();
    ASSERT_TRUE(ProgressStore::Quarantined());

    ASSERT_TRUE(ProgressStore::RecoverFromAuthenticatedCloud(accountId, accountId, cloud, "session"));
    // Written out by hand because ExpectedBackup needs at least one entry line and would leave out
    // the blank one.
    EXPECT_EQ(WithoutTime(OnlyBackupText()),
              "{\n  TIME\n  \"authenticatedProfileId\": \"" + accountId + "\",\n  \"entries\": [\n\n  ]\n}\n");
    // Exactly one folder must be set aside, holding the unreadable database byte for byte.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("damaged-store-")) {
            ++setAside;
            EXPECT_EQ(PlatformTest::FileBytes(entry.path() / Platform::PlayerPrefs::databaseFileName),
                      std::string(4096, 'x'));
        }
    }
    EXPECT_EQ(setAside, 1);

    ExpectRecoveredAtNextStart("session");
}

TEST_F(ProgressRecoveryTest, AFailedBackupStopsTheRecoveryBeforeAnythingIsDeleted)
{
    StoreBeforeStart("korvel.profile", "abc");
    // A plain file in the place of the backup folder keeps the folder from being created, so the
    // backup cannot be written.
    PlatformTest::WriteFileBytes(BackupFolder(), "a file where the folder should be");
    ProgressStore::Initialize();
    // A failed write throws, unlike an unmet condition, which returns false.
    EXPECT_THROW(ProgressStore::RecoverFromAuthenticatedCloud(accountId, accountId, cloud, "session"),
                 Platform::StorageFault::Error);
    EXPECT_TRUE(ProgressStore::StorageCorrupted());
    EXPECT_EQ(ProgressStore::CorruptedKeys(), std::vector<std::string>{"korvel.profile"});
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");
    EXPECT_EQ(Prefs().GetString("korvel.profile"), "abc");
    // The checks above look at the running store; this restart shows that the stored entry was
    // left alone as well.
    Restart();
    EXPECT_EQ(Prefs().GetString("korvel.profile"), "abc");
}

}  // namespace
