/*
 * Tests a key-value store that keeps sealed values in an SQLite database beside a device key file.
 * Changes wait in memory until Save writes them together, and opening the same folder again stands
 * for a restart. Three kinds of trouble are kept apart: damage, where the store refuses reads and
 * changes; a single value that fails its check, where the other stays readable; and a fault of the
 * folder, where changes stay pending. Many tests alter the files behind the store's back and then
 * open it afresh to see what it makes of them.
 */
#include "Platform/PlayerPrefs.h"
#include "Platform/Support/RawPrefsFile.h"

#include "Engine/Core/LogCapture.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

using Platform::PlayerPrefs;
using PlatformTest::FileBytes;
using PlatformTest::RawPrefsFile;

namespace {

// GoogleTest builds a new fixture for each test, so each one works in a temporary folder of its
// own.
class PlayerPrefsTest : public ::testing::Test {
protected:
    std::filesystem::path DatabaseFile() const { return folder() / PlayerPrefs::databaseFileName; }
    std::filesystem::path KeyFile() const { return folder() / PlayerPrefs::keyFileName; }
    std::filesystem::path folder() const { return temp_.Path(); }

    // Each call builds a store from the files as they are now; it shares nothing but those files
    // with one opened earlier.
    std::unique_ptr<PlayerPrefs> Open() const { return std::make_unique<PlayerPrefs>(folder()); }

    // A store holding "a" and "b", saved and closed; returns their internal names.
    std::pair<std::string, std::string> StoreTwoValues() const
    {
        // This store closes when the function returns, so callers can change its files afterwards
        // without an open store of their own.
        auto prefs = Open();
        prefs->SetString("a", "first value");
        prefs->SetString("b", "second value");
        EXPECT_TRUE(prefs->Save());
        return {prefs->InternalName("a"), prefs->InternalName("b")};
    }

    TestSupport::TempFolder temp_;
};

TEST_F(PlayerPrefsTest, KeepsSavedValuesAcrossReopening)
{
    const std::string vietnamese = "Tiến trình: màn 1 ✓";
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->HasKey("korvel.profile"));
        EXPECT_EQ(prefs->GetString("korvel.profile", "guest"), "guest");
        prefs->SetString("korvel.profile", vietnamese);
        // A stored empty text is a value: HasKey finds it and the fallback isn't used.
        prefs->SetString("empty", "");
        prefs->SetString("gone", "soon deleted");
        EXPECT_TRUE(prefs->Save());
        // Deleted after a save, so that the deletion itself has to reach the file; without that
        // save the key would merely never have been stored.
        prefs->DeleteKey("gone");
        EXPECT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->Damaged());
    EXPECT_EQ(prefs->GetString("korvel.profile"), vietnamese);
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "fallback"), "");
    EXPECT_FALSE(prefs->HasKey("gone"));
}

TEST_F(PlayerPrefsTest, DropsChangesThatWereNeverSaved)
{
    // The temporary store is gone at the end of the statement, and closing it doesn't save.
    Open()->SetString("a", "never saved");
    EXPECT_FALSE(Open()->HasKey("a"));
}

TEST_F(PlayerPrefsTest, StoresNeitherKeysNorValuesInClearText)
{
    const auto [nameA, nameB] = StoreTwoValues();
    EXPECT_NE(nameA, nameB);
    EXPECT_EQ(nameA.size(), 64u);
    EXPECT_EQ(Open()->InternalName("a"), nameA);  // stable across runs
    const std::string database = FileBytes(DatabaseFile());
    EXPECT_EQ(database.find("first value"), std::string::npos);
    // The internal name stands in the file as plain text, while the value doesn't.
    EXPECT_NE(database.find(nameA), std::string::npos);

    auto prefs = Open();
    EXPECT_TRUE(prefs->HasRawEntry(nameA));
    EXPECT_FALSE(prefs->HasRawEntry(prefs->InternalName("missing")));
    // The raw calls take internal names and give the stored text as it is, still sealed.
    EXPECT_EQ(prefs->GetRawString(nameA), RawPrefsFile(DatabaseFile()).Get(nameA));
}

TEST_F(PlayerPrefsTest, KeepsTheDeviceKeyInAnOwnerOnlyFile)
{
    // Opening alone creates the key, before anything is saved.
    Open();
    struct stat status {};
    ASSERT_EQ(::stat(KeyFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 32);
}

// A failure half-way through a save rolls the whole save back, and the changes stay pending.
TEST_F(PlayerPrefsTest, SavesAllPendingChangesOrNone)
{
    const auto [nameA, nameB] = StoreTwoValues();
    std::string refusedName;
    std::string firstName;
    {
        // Internal names stay the same from one opening to the next, so those of c and d can be
        // worked out before either is stored.
        auto prefs = Open();
        // Rows are written in the order of their internal names. Refusing the greater of the two
        // new names makes the failure come after the smaller one has been written, so there is
        // something to roll back.
        refusedName = std::max(prefs->InternalName("c"), prefs->InternalName("d"));  // written last
        firstName = std::min(prefs->InternalName("c"), prefs->InternalName("d"));
    }
    // The trigger makes the database itself refuse this one row, which fails Save midway.
    RawPrefsFile(DatabaseFile())
        .Execute(("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.name = '" + refusedName +
                  "' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .c_str());
    {
        auto prefs = Open();
        prefs->SetString("a", "changed");
        prefs->DeleteKey("b");
        prefs->SetString("c", "new");
        prefs->SetString("d", "new");
        Engine::LogCapture log;
        EXPECT_FALSE(prefs->Save());
        EXPECT_TRUE(log.Contains("saving failed"));
        const RawPrefsFile raw(DatabaseFile());
        // Both sides of the rollback: the insert that had gone through is undone, and b is still
        // there although its deletion was part of the same save.
        EXPECT_FALSE(raw.Get(firstName).has_value());
        EXPECT_TRUE(raw.Get(nameB).has_value());
        raw.Execute("DROP TRIGGER refuse");
        EXPECT_TRUE(prefs->Save());  // the same changes, still pending
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetString("a"), "changed");
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetString("c"), "new");
    EXPECT_EQ(prefs->GetString("d"), "new");
}

// Every way of damaging the store's files: the store reads nothing, writes nothing and leaves the
// files byte for byte as they were.
TEST_F(PlayerPrefsTest, DamagedFilesAreNeverTouched)
{
    using Path = std::filesystem::path;
    // Plain function pointers are enough, as the lambdas below capture nothing.
    struct Case {
        const char* what;
        void (*damage)(const Path& database, const Path& key);
    };
    const Case cases[] = {
        {"database not a database",
         [](const Path& database, const Path&) { PlatformTest::WriteFileBytes(database, std::string(8192, 'x')); }},
        {"database cut short",
         [](const Path& database, const Path&) {
             // The file keeps its length: the first 100 bytes stay, which in SQLite are the
             // database header, and the rest becomes x.
             const std::string bytes = FileBytes(database);
             PlatformTest::WriteFileBytes(database, bytes.substr(0, 100) + std::string(bytes.size() - 100, 'x'));
         }},
        {"device key missing with values stored", [](const Path&, const Path& key) { std::filesystem::remove(key); }},
        {"device key malformed", [](const Path&, const Path& key) { PlatformTest::WriteFileBytes(key, "short"); }},
        {"device key replaced",
         [](const Path&, const Path& key) { PlatformTest::WriteFileBytes(key, std::string(32, 'k')); }},
        {"key check removed",
         [](const Path& database, const Path&) {
             // Removing this one row is enough to count as damage, though the values and the key
             // are still in place.
             RawPrefsFile(database).Execute("DELETE FROM prefs WHERE name = 'device-key-check'");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new store with two values; opening it makes the folder again.
        std::filesystem::remove_all(folder());
        StoreTwoValues();
        c.damage(DatabaseFile(), KeyFile());
        // Taken after the damage and before the store opens, so whatever the store changes shows
        // up in the comparison below.
        const std::string database = FileBytes(DatabaseFile());
        const bool hadKey = std::filesystem::exists(KeyFile());
        const std::string key = hadKey ? FileBytes(KeyFile()) : std::string();
        {
            Engine::LogCapture log;
            auto prefs = Open();
            EXPECT_TRUE(prefs->Damaged());
            EXPECT_THROW(prefs->HasKey("a"), PlayerPrefs::IntegrityError);
            // Even for a key that was never stored the answer isn't false, since a damaged store
            // can't tell what it held.
            EXPECT_THROW(prefs->HasKey("never stored"), PlayerPrefs::IntegrityError);
            EXPECT_THROW(prefs->GetString("a", "fallback"), PlayerPrefs::IntegrityError);
            // Changes don't throw: each is dropped with an error in the log, and Save reports
            // false.
            prefs->SetString("a", "overwrite");
            prefs->DeleteKey("b");
            EXPECT_FALSE(prefs->Save());
            EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                                "PlayerPrefs: the store is damaged; the change to \"a\" is refused."),
                      1u);
            EXPECT_TRUE(log.Contains("the change to \"b\" is refused"));
        }
        EXPECT_EQ(FileBytes(DatabaseFile()), database);
        // Where the key file was removed, the store must not make a new one, as the values in the
        // database are sealed under the old key.
        EXPECT_EQ(std::filesystem::exists(KeyFile()), hadKey);
        if (hadKey) {
            EXPECT_EQ(FileBytes(KeyFile()), key);
        }
    }
}

TEST_F(PlayerPrefsTest, ADamagedStoreIsSetAsideWholeForANewOne)
{
    StoreTwoValues();
    PlatformTest::WriteFileBytes(DatabaseFile(), std::string(4096, 'x'));
    // Kept for two checks: the old key must go along with the old database, and the new store must
    // not reuse it.
    const std::string key = FileBytes(KeyFile());
    {
        auto prefs = Open();
        ASSERT_TRUE(prefs->Damaged());
        // The new store takes its first values as part of the replacement, so b can be read at
        // once without a Save. The old files end up together in a folder inside the data folder.
        const std::filesystem::path setAside = prefs->ReplaceStore({{"b", "in the new store from the start", {}}});
        EXPECT_EQ(setAside.parent_path(), folder());
        EXPECT_EQ(FileBytes(setAside / PlayerPrefs::databaseFileName), std::string(4096, 'x'));
        EXPECT_EQ(FileBytes(setAside / PlayerPrefs::keyFileName), key);
        EXPECT_FALSE(prefs->Damaged());
        EXPECT_FALSE(prefs->HasKey("a"));
        EXPECT_EQ(prefs->GetString("b"), "in the new store from the start");
        // The same object goes on working, now on the new store.
        prefs->SetString("a", "in the new store");
        EXPECT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->Damaged());
    EXPECT_EQ(prefs->GetString("a"), "in the new store");
    EXPECT_EQ(prefs->GetString("b"), "in the new store from the start");
    EXPECT_NE(FileBytes(KeyFile()), key);
    // Nothing with this working prefix may be left beside the finished store.
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".new-store-")) << entry.path();
}

// Neither a first start nor a lost key with no values left is damage; a new key takes over.
TEST_F(PlayerPrefsTest, ALostKeyWithoutValuesIsNotDamage)
{
    StoreTwoValues();
    {
        auto prefs = Open();
        prefs->DeleteKey("a");
        prefs->DeleteKey("b");
        ASSERT_TRUE(prefs->Save());
    }
    // First with a database that holds no values, then with no database at all.
    for (const bool withDatabase : {true, false}) {
        if (!withDatabase)
            std::filesystem::remove(DatabaseFile());
        std::filesystem::remove(KeyFile());
        {
            auto prefs = Open();
            EXPECT_FALSE(prefs->Damaged());
            EXPECT_FALSE(prefs->HasKey("a"));
            prefs->SetString("a", "after a new key");
            ASSERT_TRUE(prefs->Save());
        }
        auto prefs = Open();
        EXPECT_FALSE(prefs->Damaged());
        EXPECT_EQ(prefs->GetString("a"), "after a new key");
        // Leaves no value behind for the next round, where the lost key would otherwise count as
        // damage.
        prefs->DeleteKey("a");
        ASSERT_TRUE(prefs->Save());
    }
}

// Every changed character of a stored text, a text moved to another key, and a text sealed under
// another device key all fail to open, and only the value concerned fails.
TEST_F(PlayerPrefsTest, ValuesThatFailTheirCheckAreIntegrityErrors)
{
    const auto [nameA, nameB] = StoreTwoValues();
    // Most variants below are made from this untouched text, so one change doesn't pile up on
    // another.
    const std::string sealedA = *RawPrefsFile(DatabaseFile()).Get(nameA);
    const std::string sealedB = *RawPrefsFile(DatabaseFile()).Get(nameB);
    auto expectOnlyAFails = [&](const std::string& trace) {
        SCOPED_TRACE(trace);
        auto prefs = Open();
        EXPECT_FALSE(prefs->Damaged());
        // HasKey still answers true: the entry exists, and the check comes only when its text is
        // opened.
        EXPECT_TRUE(prefs->HasKey("a"));
        EXPECT_THROW(prefs->GetString("a"), PlayerPrefs::IntegrityError);
        EXPECT_EQ(prefs->GetString("b"), "second value");
    };
    for (size_t position = 0; position < sealedA.size(); ++position) {
        RawPrefsFile(DatabaseFile()).Set(nameA, PlatformTest::WithByteChanged(sealedA, position));
        expectOnlyAFails("character " + std::to_string(position) + " changed");
    }
    // Wrong as a whole rather than in one character: empty, not base64, cut to 20 characters, and
    // the text of b, which is intact but belongs to another key.
    for (const std::string& text : {std::string(), std::string("not base64!"), sealedA.substr(0, 20), sealedB}) {
        RawPrefsFile(DatabaseFile()).Set(nameA, text);
        expectOnlyAFails("stored text \"" + text + "\"");
    }
    // Putting the original back makes the value readable again, so the failures came from the
    // texts alone.
    RawPrefsFile(DatabaseFile()).Set(nameA, sealedA);
    EXPECT_EQ(Open()->GetString("a"), "first value");
}

}  // namespace

namespace {

// A list of words stored comma-separated; merging keeps every word of both sides.
std::string MergeWords(const std::string& stored, const std::string& pending)
{
    // The set drops repeats and sorts by text, so "1,2,3" with "1,4" gives "1,2,3,4", whichever
    // side comes first.
    std::set<std::string> words;
    for (const std::string& text : {stored, pending}) {
        std::stringstream stream(text);
        // An empty text gives no words at all, so a side without content adds nothing.
        for (std::string word; std::getline(stream, word, ',');)
            words.insert(word);
    }
    std::string merged;
    for (const std::string& word : words)
        merged += (merged.empty() ? "" : ",") + word;
    return merged;
}

// Two stores on one folder, as two processes would have them; neither loses what the other saved.
TEST_F(PlayerPrefsTest, MergesWhatAnotherWriterStoredMeanwhile)
{
    int merges = 0;
    // The first field merges the stored text with the pending one during Save; the second, off
    // here, asks for last-good copies. The counter is captured by reference, so it has to outlive
    // both stores.
    const PlayerPrefs::SavePolicy policy{[&merges](const std::string& stored, const std::string& pending) {
                                             ++merges;
                                             return MergeWords(stored, pending);
                                         },
                                         false};
    auto first = Open();
    // Opened before anything is saved, so it has seen none of what the first store writes.
    auto second = Open();
    first->SetString("levels", "1,2", policy);
    ASSERT_TRUE(first->Save());
    first->SetString("levels", "1,2,3", policy);
    ASSERT_TRUE(first->Save());
    EXPECT_EQ(merges, 0);  // what is stored is what it wrote itself

    // The stored 1,2,3 is not this store's own work, so it is merged with 1,4, and GetString then
    // gives the merged text.
    second->SetString("levels", "1,4", policy);
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(second->GetString("levels"), "1,2,3,4");
    // Now the first store finds 1,2,3,4 where it had written 1,2,3, and merges in turn to
    // 1,2,3,4,5.
    first->SetString("levels", "1,2,3,5", policy);
    ASSERT_TRUE(first->Save());
    EXPECT_EQ(first->GetString("levels"), "1,2,3,4,5");
    EXPECT_EQ(merges, 2);

    second->SetString("levels", "replaced");  // without a merge, the value is written as it is
    ASSERT_TRUE(second->Save());
    EXPECT_EQ(Open()->GetString("levels"), "replaced");
}

// Files that cannot be written are not damage: the store keeps changes in memory until a save
// succeeds, and reads on.
TEST_F(PlayerPrefsTest, ADataFolderThatIsAFileIsAFaultNotDamage)
{
    const std::filesystem::path notAFolder = folder() / "data";
    PlatformTest::WriteFileBytes(notAFolder, "a file where the data folder should be");
    Engine::LogCapture log;
    // The constructor doesn't throw; it records the fault, which the caller can then ask for.
    PlayerPrefs prefs(notAFolder);
    EXPECT_FALSE(prefs.Damaged());
    EXPECT_FALSE(prefs.Readable());
    ASSERT_TRUE(prefs.Fault().has_value());
    EXPECT_EQ(prefs.Fault()->kind(), Platform::StorageFault::Kind::NotAFolder);
    // Whether the key is stored can't be known, so the answer is an error rather than false. Once
    // a value is pending, reading it needs no file.
    EXPECT_THROW(prefs.HasKey("a"), Platform::StorageFault::Error);
    prefs.SetString("a", "kept in memory");
    EXPECT_EQ(prefs.GetString("a"), "kept in memory");
    EXPECT_FALSE(prefs.Save());
    // Fails a second time for the same reason, so that the log check below can tell one message
    // from one per attempt.
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "PlayerPrefs: saving failed; the changes stay pending: " +
                                                       prefs.Fault()->Describe()),
              1u);  // once, not at every retry

    // With the path free, Save creates what it needs there, and the pending change goes through
    // without another SetString.
    std::filesystem::remove(notAFolder);
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.Fault().has_value());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs(notAFolder).GetString("a"), "kept in memory");
}

TEST_F(PlayerPrefsTest, AKeyFileReadableByOthersIsMadeOwnerOnly)
{
    StoreTwoValues();
    // Mode 0644 lets group and others read the key. Opening corrects the mode instead of treating
    // it as damage, and the key stays in use.
    ASSERT_EQ(::chmod(KeyFile().c_str(), 0644), 0);
    Engine::LogCapture log;
    auto prefs = Open();
    EXPECT_FALSE(prefs->Damaged());
    EXPECT_EQ(prefs->GetString("a"), "first value");
    struct stat status {};
    ASSERT_EQ(::stat(KeyFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(log.Contains("was readable by group or others; it is owner-only now"));
}

// A database that lost its values while the key and last-good copies remain is no first start.
TEST_F(PlayerPrefsTest, AnEmptyOrMissingDatabaseBesideLastGoodCopiesIsDamage)
{
    // No merge, but last-good copies switched on; it is these copies that tell a lost database
    // from a first start.
    const PlayerPrefs::SavePolicy keep{{}, true};
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "database removed" : "database emptied");
        std::filesystem::remove_all(folder());
        {
            auto prefs = Open();
            prefs->SetString("a", "first value", keep);
            ASSERT_TRUE(prefs->Save());
        }
        if (remove)
            std::filesystem::remove(DatabaseFile());
        else
            PlatformTest::WriteFileBytes(DatabaseFile(), "");
        Engine::LogCapture quiet;
        auto prefs = Open();
        EXPECT_TRUE(prefs->Damaged());
        // The copies lie outside the database, so they can be read even though the store counts as
        // damaged.
        EXPECT_EQ(prefs->ReadLastGood("a"), "first value");
    }
    std::filesystem::remove_all(folder());
    StoreTwoValues();  // no last-good copies: an emptied database is a fresh start
    std::filesystem::remove(DatabaseFile());
    EXPECT_FALSE(Open()->Damaged());
}

// Each save leaves a copy; a copy cut short leaves the one before, and no copy opens under another key.
TEST_F(PlayerPrefsTest, LastGoodCopiesSurviveACutWriteAndOpenOnlyUnderTheirKey)
{
    const PlayerPrefs::SavePolicy keep{{}, true};
    std::string name;
    {
        auto prefs = Open();
        EXPECT_FALSE(prefs->ReadLastGood("a").has_value());
        prefs->SetString("a", "first", keep);
        ASSERT_TRUE(prefs->Save());
        prefs->SetString("a", "second", keep);
        ASSERT_TRUE(prefs->Save());
        // Saved without the policy, so no copy is made: copies are a matter of each value, not of
        // the whole store.
        prefs->SetString("b", "never copied");
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(prefs->ReadLastGood("a"), "second");
        EXPECT_FALSE(prefs->ReadLastGood("b").has_value());
        name = prefs->InternalName("a");
    }
    const std::filesystem::path copies = folder() / PlayerPrefs::lastGoodFolderName;
    // The second save went to the .1 file and left the copy of the first one alone.
    const std::string newest = FileBytes(copies / (name + ".1"));
    // Half a file stands for a write that broke off. Such a copy doesn't open, and the older one
    // is read in its place.
    PlatformTest::WriteFileBytes(copies / (name + ".1"), newest.substr(0, newest.size() / 2));
    EXPECT_EQ(Open()->ReadLastGood("a"), "first");
    {
        auto prefs = Open();
        prefs->SetString("a", "third", keep);  // goes over the copy that was cut short
        ASSERT_TRUE(prefs->Save());
    }
    // The newest copy that opens wins, so the third save now hides the first one again.
    EXPECT_EQ(Open()->ReadLastGood("a"), "third");
    EXPECT_EQ(FileBytes(copies / (name + ".0")).find("third"), std::string::npos);  // sealed, not clear

    PlatformTest::WriteFileBytes(KeyFile(), std::string(32, 'k'));
    Engine::LogCapture quiet;
    // A copy sealed under the old key counts as no copy: the result is empty, and nothing is
    // thrown.
    EXPECT_FALSE(Open()->ReadLastGood("a").has_value());
}

}  // namespace
