/*
 * Drives the progress store through starts on prepared files, completions, cloud merges and
 * profile switches, and then looks at memory, notifications and the stored keys. The store is
 * static state shared by the whole process, so a test writes its files first, and Restart() drops
 * what is in memory so that the next read comes from disk. A sound store records each accepted
 * change, raises Version and notifies through Changed. Once damage is found the store is
 * quarantined: completions and merges are ignored, profile switches stay in memory and the stored
 * entries are left as they are.
 */
#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Progress/ProgressRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace ProgressTest;
using Korvel::WordConnect::ProgressRules;

namespace {

// The tests count log entries by this text, so it has to change together with the message the
// store logs.
const std::string warning = "Korvel: save integrity check failed; cloud upload paused for this session.";

ProgressData Empty() { return ProgressRules::Normalize(ProgressData{}); }

TEST_F(ProgressStoreTest, AFreshInstallStartsAsAnEmptyGuest)
{
    // The capture has to exist before Initialize, because damage is reported while the profile and
    // record load.
    Engine::LogCapture log;
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
    EXPECT_FALSE(ProgressStore::StorageCorrupted());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProgressStoreTest, SnapshotLoadsLazilyAndIsACopy)
{
    StoreRecordBeforeStart("guest", Completed({1.0f}));
    // No Initialize comes first: this call itself loads the stored record. The edit below marks
    // level 2 in the copy, and the count of 1 afterwards shows that the store's own record is
    // untouched.
    ProgressData copy = ProgressStore::Snapshot();
    EXPECT_EQ(CompletedCount(copy), 1);
    copy.levels[1].completed = true;
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 1);
}

TEST_F(ProgressStoreTest, AProfileKeyThatIsNoGuidFallsBackToTheGuest)
{
    StoreBeforeStart("korvel.profile", "abc");
    Engine::LogCapture log;
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");
    EXPECT_TRUE(ProgressStore::StorageCorrupted());
    // Only the profile key is listed. The guest has no stored record here, and a missing record is
    // not damage.
    EXPECT_EQ(ProgressStore::CorruptedKeys(), std::vector<std::string>{"korvel.profile"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, warning), 1u);

    ProgressStore::UseGuest();  // quarantined: the damaged entry stays for the backup
    EXPECT_EQ(Prefs().GetString("korvel.profile"), "abc");
}

TEST_F(ProgressStoreTest, AcceptsEveryGuidFormAsTheStoredProfile)
{
    // The last form is the same GUID in upper case without hyphens. ProfileId returns each one
    // exactly as stored, not converted to a common spelling.
    for (const std::string& id : {accountId, "{" + accountId + "}", "(" + accountId + ")",
                                 std::string("0F8FAD5BD9CB469FA16570867728950E")}) {
        StoreBeforeStart("korvel.profile", id);
        ProgressStore::Initialize();
        EXPECT_EQ(ProgressStore::ProfileId(), id);
        EXPECT_FALSE(ProgressStore::StorageCorrupted()) << id;
    }
}

// Damaged stored records read as empty progress and quarantine the store; a text without levels
// is an empty record, not damage.
TEST_F(ProgressStoreTest, DamagedRecordsReadAsEmptyProgress)
{
    struct Case {
        const char* text;
        bool damaged;
    };
    // A stored empty text is damage, while a missing key is not. The third case is well-formed
    // JSON that breaks a progress rule, level 2 completed without level 1, and counts as damage
    // just like text that can't be parsed.
    const Case cases[] = {
        {"", true},
        {"not json", true},
        {R"({"levels":[{"levelNumber":2,"score":1,"completed":true}]})", true},
        {R"({"levels":[{"levelNumber":1,"score":"high","completed":true}]})", true},
        {R"([1,2])", true},
        {R"({"levels":null})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        // This also restarts the store, which clears the quarantine of the case before. Without
        // that the last two cases would still report corruption.
        StoreBeforeStart(ProgressKey("guest"), c.text);
        ProgressStore::Initialize();
        EXPECT_EQ(ProgressStore::Snapshot(), Empty()) << c.text;
        EXPECT_EQ(ProgressStore::StorageCorrupted(), c.damaged) << c.text;
        if (c.damaged) {
            EXPECT_EQ(ProgressStore::CorruptedKeys(), std::vector<std::string>{ProgressKey("guest")});
        }
    }
}

TEST_F(ProgressStoreTest, AValueThatFailsItsCheckQuarantinesTheStore)
{
    StoreRecordBeforeStart("guest", Completed({1.0f, 1.0f}));
    const std::string stored = *RawStored(ProgressKey("guest"));
    OverwriteStored(ProgressKey("guest"), PlatformTest::WithByteChanged(stored, stored.size() / 2));
    // Read back as the reference for the check further down that quarantine leaves the damaged
    // text exactly as it was.
    const std::string tampered = *RawStored(ProgressKey("guest"));

    Engine::LogCapture log;
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, warning), 2u);  // failed to open, and stored but unread

    int changes = 0;
    ProgressStore::Changed.Subscribe([&changes] { ++changes; });
    // Both calls would be valid on an empty record. They are dropped without an exception, so the
    // snapshot, the change count and the version all stay put.
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::MergeCloud(Completed({1.0f}));
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ProgressStore::Version(), 0);

    // Profile switches stay in memory and still persist (save, count, notify) without writing.
    ProgressStore::SelectProfile(accountId, Completed({0.5f}), true);
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 1);
    ProgressStore::UseGuest();
    // One change for each of the two switches; the refused completion and merge added none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ProgressStore::Version(), 2);
    EXPECT_FALSE(Prefs().HasKey("korvel.profile"));
    EXPECT_FALSE(Prefs().HasKey(ProgressKey(accountId)));
    // RawStored restarts the store to read the file, so it has to come after the checks on the
    // state in memory.
    EXPECT_EQ(RawStored(ProgressKey("guest")), tampered);

    Restart();  // the damage is met again at the next start
    ProgressStore::Initialize();
    EXPECT_TRUE(ProgressStore::Quarantined());
}

// Without Initialize the record loads on first need; damage found then already stops the change.
TEST_F(ProgressStoreTest, DamageFoundByALazyLoadStopsTheChangeThatLoadedIt)
{
    StoreBeforeStart(ProgressKey("guest"), "damaged");
    // Level 1 is open on an empty record and the score is in range, so only the damage found
    // during the load explains why the version stays 0.
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::MergeCloud(Completed({1.0f}));
    EXPECT_TRUE(ProgressStore::Quarantined());
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
    EXPECT_EQ(ProgressStore::Version(), 0);
}

TEST_F(ProgressStoreTest, AnUnreadableDatabaseQuarantinesTheStore)
{
    StoreRecordBeforeStart("guest", Completed({1.0f}));
    // The helper above ended with a restart, so the database is closed when its file is
    // overwritten.
    PlatformTest::WriteFileBytes(folder() / Platform::PlayerPrefs::databaseFileName, std::string(4096, 'x'));
    ProgressStore::Initialize();
    EXPECT_TRUE(ProgressStore::Quarantined());
    // The profile key is listed although it was never stored: in an unreadable file a missing
    // entry can't be told from a lost one. The store then falls back to the guest and fails on
    // that record too.
    EXPECT_EQ(ProgressStore::CorruptedKeys(), (std::vector<std::string>{"korvel.profile", ProgressKey("guest")}));
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
}

TEST_F(ProgressStoreTest, CompleteLevelRecordsOnlyUnlockedLevelsAndKeepsTheBestScore)
{
    ProgressStore::Initialize();
    int changes = 0;
    ProgressStore::Changed.Subscribe([&changes] { ++changes; });
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::CompleteLevel(3, 1.0f);  // level 2 not done yet
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Level 2 is open by now, so only the score can stop these calls. They are ignored without an
    // exception, unlike a bad record given to MergeCloud or SelectProfile.
    for (const float score : {-0.01f, std::nextafter(1.0f, 2.0f), nan, infinity, -infinity})
        ProgressStore::CompleteLevel(2, score);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 1);
    EXPECT_EQ(changes, 1);

    ProgressStore::CompleteLevel(2, 2.0f / 3.0f);
    ProgressStore::CompleteLevel(2, 1.0f / 3.0f);  // a worse replay still counts as a completion
    EXPECT_EQ(ProgressStore::Snapshot().levels[1], (LevelProgress{2, 2.0f / 3.0f, true}));
    // One change for level 1 and one for each of the two valid completions of level 2. The worse
    // replay counts although it leaves the record as it was.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ProgressStore::Version(), 3);

    const ProgressData recorded = ProgressStore::Snapshot();
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::Snapshot(), recorded);
}

TEST_F(ProgressStoreTest, MergeCloudKeepsTheBestOfBoth)
{
    ProgressStore::Initialize();
    ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
    ProgressStore::MergeCloud(Completed({2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(Completed({2.0f / 3.0f, 1.0f})));

    ProgressData skipped;
    skipped.levels = {{3, 1.0f, true}};
    EXPECT_EQ(InvalidArgumentMessage([&] { ProgressStore::MergeCloud(skipped); }), "Skipped level");
    EXPECT_EQ(InvalidArgumentMessage([] { ProgressStore::MergeCloud(std::nullopt); }), "Invalid progress");
    // One completion and one merge. The two calls that threw left the version alone.
    EXPECT_EQ(ProgressStore::Version(), 2);
}

TEST_F(ProgressStoreTest, SigningInFromTheGuestCarriesTheGuestProgressIntoTheAccount)
{
    StoreRecordBeforeStart(accountId, Completed({0.0f}));  // an earlier session of the account
    ProgressStore::Initialize();
    ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
    ProgressStore::CompleteLevel(2, 1.0f);
    const ProgressData cloud = Completed({2.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f});
    int changes = 0;
    ProgressStore::Changed.Subscribe([&changes] { ++changes; });

    // The last argument doesn't ask to keep current progress, yet the guest's is carried over:
    // leaving the guest does so regardless.
    ProgressStore::SelectProfile(accountId, cloud, false);
    // Level 1 takes the cloud's 2/3 over the guest's 1/3 and the account's stored 0, level 2 takes
    // the guest's 1 over the cloud's 1/3, and levels 3 to 5 come from the cloud alone.
    const ProgressData expected =
        ProgressRules::Normalize(Completed({2.0f / 3.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}));
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(ProgressStore::Snapshot(), expected);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs().GetString("korvel.profile"), accountId);
    // The guest record is removed once it is part of the account, so the guest starts empty after
    // signing out below.
    EXPECT_FALSE(Prefs().HasKey(ProgressKey("guest")));

    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::ProfileId(), accountId);
    EXPECT_EQ(ProgressStore::Snapshot(), expected);

    ProgressStore::UseGuest();
    EXPECT_EQ(ProgressStore::ProfileId(), "guest");
    EXPECT_EQ(ProgressStore::Snapshot(), Empty());
    EXPECT_EQ(Prefs().GetString("korvel.profile"), "guest");
    Restart();
    // UseGuest stored "guest" as the profile, so the account is put back by hand to load its
    // record again.
    StoreBeforeStart("korvel.profile", accountId);
    ProgressStore::Initialize();
    EXPECT_EQ(ProgressStore::Snapshot(), expected);  // the account's record stayed stored
}

TEST_F(ProgressStoreTest, SwitchingAccountsCarriesProgressOnlyWhenAsked)
{
    StoreBeforeStart("korvel.profile", accountId);
    StoreRecordBeforeStart(accountId, Completed({1.0f, 1.0f, 1.0f}));
    for (const bool preserveCurrent : {false, true}) {
        Restart();
        ProgressStore::Initialize();
        ProgressStore::SelectProfile(otherAccountId, Completed({0.0f}), preserveCurrent);
        // Without carrying over, only the single cloud level counts. With it, the three levels of
        // the account being left are merged in.
        EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), preserveCurrent ? 3 : 1);
        EXPECT_TRUE(Prefs().HasKey(ProgressKey(accountId)));
        // Puts the files back as they were before the switch. Otherwise the second pass would
        // start on the other account, and nothing would be left to carry over.
        Prefs().DeleteKey(ProgressKey(otherAccountId));
        Prefs().SetString("korvel.profile", accountId);
        ASSERT_TRUE(Prefs().Save());
    }
}

TEST_F(ProgressStoreTest, SelectProfileRefusesBadArgumentsAndChangesNothing)
{
    ProgressStore::Initialize();
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressData skipped;
    skipped.levels = {{2, 1.0f, true}};
    struct Case {
        std::string id;
        std::optional<ProgressData> cloud;
        std::string message;
    };
    // The guest's own name is refused as well, since it is no GUID; UseGuest is the way back to
    // the guest. The last two cases have a valid ID and fail on the cloud record.
    const Case cases[] = {
        {"abc", ProgressData{}, "Invalid profile ID"},
        {"", ProgressData{}, "Invalid profile ID"},
        {"guest", ProgressData{}, "Invalid profile ID"},
        {accountId, skipped, "Skipped level"},
        {accountId, std::nullopt, "Invalid progress"},
    };
    const ProgressData before = ProgressStore::Snapshot();
    for (const Case& c : cases) {
        EXPECT_EQ(InvalidArgumentMessage([&] { ProgressStore::SelectProfile(c.id, c.cloud, true); }), c.message)
            << c.id;
        EXPECT_EQ(ProgressStore::ProfileId(), "guest");
        EXPECT_EQ(ProgressStore::Snapshot(), before);
        EXPECT_EQ(ProgressStore::Version(), 1);
    }
    Restart();
    // Playing as the guest stores the record but no profile key, so the key would exist only if a
    // refused switch had written it.
    EXPECT_FALSE(Prefs().HasKey("korvel.profile"));
    EXPECT_TRUE(Prefs().HasKey(ProgressKey("guest")));
}

// An account record found damaged while switching takes in nothing local, and the switch writes nothing.
TEST_F(ProgressStoreTest, ADamagedAccountRecordTakesInNoLocalProgress)
{
    StoreBeforeStart(ProgressKey(accountId), "damaged");
    ProgressStore::Initialize();
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::CompleteLevel(2, 1.0f);
    // Initialize loaded the guest's record only, so the store is still sound here and the damage
    // comes to light in the middle of the switch.
    ProgressStore::SelectProfile(accountId, Completed({0.5f}), true);
    EXPECT_TRUE(ProgressStore::Quarantined());
    // This is the cloud record alone. Had the guest's progress been merged, level 1 would have
    // score 1 and level 2 would be completed.
    EXPECT_EQ(ProgressStore::Snapshot(), ProgressRules::Normalize(Completed({0.5f})));
    EXPECT_FALSE(Prefs().HasKey("korvel.profile"));
    // A sign-in on a sound store deletes the guest record. Here it has to stay, because its
    // progress went nowhere else.
    EXPECT_TRUE(Prefs().HasKey(ProgressKey("guest")));
    EXPECT_EQ(Prefs().GetString(ProgressKey(accountId)), "damaged");
}

TEST(ProgressStoreEscapeJson, EscapesBackslashesQuotesAndLineBreaksOnly)
{
    struct Case {
        std::string value;
        std::string escaped;
    };
    // The fourth value is a backslash followed by the letter n, not a line break, so only the
    // backslash is doubled. The fifth passes its length of 18 because a plain literal would end at
    // the null character after 14; tab, bell and null come through unchanged.
    const Case cases[] = {
        {"", ""},
        {"\\\"", "\\\\\\\""},
        {"a\r\nb", "a\\r\\nb"},
        {"\\n", "\\\\n"},
        {std::string("tab\t bell\a nul\0end", 18), std::string("tab\t bell\a nul\0end", 18)},
        {"Màn 1 ✓", "Màn 1 ✓"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressStore::EscapeJson(c.value), c.escaped) << c.value;
    // Two characters, a backslash and a quote, become four, as each gets a backslash of its own.
    EXPECT_EQ(ProgressStore::EscapeJson("\\\"").size(), 4u);
}

}  // namespace
