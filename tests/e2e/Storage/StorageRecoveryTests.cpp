/*
 * Crosses every kind of damage with every way out of quarantine, on a disk with little room and on
 * a read-only mount, and requires that a recovery either succeeds or changes no file. Each attempt
 * opens a damaged store, insists that it is quarantined, and only then runs the recovery. On the
 * small disk the store is rebuilt for each attempt; the read-only test builds one per damage,
 * because its recoveries must leave it untouched.
 */
#include "e2e/Storage/Support/StorageFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Platform/StorageFault.h"
#include "Platform/Support/RawPrefsFile.h"
#include "Progress/ProgressRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace StorageTest;
using Korvel::WordConnect::ProgressData;
using Korvel::WordConnect::ProgressRules;
using ProgressTest::CompletedCount;

namespace {

const std::string accountId = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct Recovery {
    const char* name;
    std::function<void()> run;
};

const Recovery recoveries[] = {
    {"from the cloud",
     [] {
         ProgressStore::RecoverFromAuthenticatedCloud(accountId, accountId, ProgressTest::Completed({1.0f}), "token");
     }},
    {"from the last-good copy", [] { ProgressStore::RestoreLastGood(); }},
    {"starting over", [] { ProgressStore::StartOver(); }},
};

struct Damage {
    const char* name;
    // Works directly on the files, so the store must be closed when it runs.
    std::function<void(const std::filesystem::path& data)> apply;
};

const Damage damages[] = {
    {"a changed byte", [](const std::filesystem::path& data) { StorageFixture::Tamper(data, "korvel.progress.guest"); }},
    {"a database that is no database",
     [](const std::filesystem::path& data) {
         // The whole file is overwritten, so unlike with the changed byte no stored entry is left
         // to read.
         PlatformTest::WriteFileBytes(data / Platform::PlayerPrefs::databaseFileName, std::string(16384, 'x'));
     }},
};

class StorageRecoveryTest : public StorageFixture {
protected:
    // A guest store with three levels in `data`, then damaged.
    static void DamagedStore(const std::filesystem::path& data, const Damage& damage)
    {
        // Clears whatever an earlier attempt left in the folder, so that no old backup or entry
        // affects the next one.
        std::filesystem::remove_all(data);
        StartOn(data);
        for (int level = 1; level <= 3; ++level)
            ProgressStore::CompleteLevel(level, 1.0f);
        Stop();
        damage.apply(data);
    }

    // Presses `recovery` on the quarantined store: it either succeeds, or fails with a storage
    // fault and every file exactly as it was. True when it succeeded.
    static bool PressLeavesEverythingOrSucceeds(const Recovery& recovery, const std::filesystem::path& files)
    {
        const auto before = Files(files);
        try {
            // Only a StorageFault::Error counts as an acceptable failure; any other exception
            // leaves this function and fails the test.
            recovery.run();
        } catch (const Platform::StorageFault::Error&) {
            const auto after = Files(files);
            // The two loops compare in both directions: this one finds changed and added files,
            // the next one finds missing files, and each names the file concerned.
            for (const auto& [name, bytes] : after)
                EXPECT_TRUE(before.contains(name) && before.at(name) == bytes) << name << " changed";
            for (const auto& [name, bytes] : before)
                EXPECT_TRUE(after.contains(name)) << name << " is gone";
            EXPECT_TRUE(ProgressStore::Quarantined()) << recovery.name;
            return false;
        }
        EXPECT_FALSE(ProgressStore::Quarantined()) << recovery.name;
        return true;
    }
};

// From a full disk to one with room for a little: every recovery that cannot write its backup or
// its new entries leaves the files as they were; with room enough they succeed.
TEST_F(StorageRecoveryTest, OnAFullDiskARecoveryThatFailsLeavesEveryFileAsItWas)
{
    const std::filesystem::path data = Tiny() / "data";
    for (const Damage& damage : damages) {
        for (const Recovery& recovery : recoveries) {
            int failed = 0;
            bool succeeded = false;
            // Free space grows until the recovery succeeds. A success at 16 KiB, for example, ends
            // the loop with `failed` at 4, for 0, 4, 8 and 12. The checks after the loop need at
            // least one failure and one success, so the list has to start too small and end large
            // enough.
            for (const size_t leave : {0, 4, 8, 12, 16, 24, 32, 48, 64, 96, 128, 256}) {
                SCOPED_TRACE(std::string(damage.name) + ", " + recovery.name + ", " + std::to_string(leave) + " KiB free");
                // The order matters: the old filler goes first so that the damaged store can be
                // written, and the disk is filled again only after the store has started, so that
                // the recovery is what meets the lack of room.
                Free();
                DamagedStore(data, damage);
                Engine::LogCapture quiet;
                StartOn(data);
                ASSERT_TRUE(ProgressStore::Quarantined());
                Fill(leave * 1024);
                // The whole mount is compared, not just `data`, so a file left beside the data
                // folder is noticed too.
                succeeded = PressLeavesEverythingOrSucceeds(recovery, Tiny());
                Stop();
                if (succeeded)
                    break;
                ++failed;
            }
            EXPECT_TRUE(succeeded) << damage.name << ", " << recovery.name << ": never had room enough";
            EXPECT_GT(failed, 0) << damage.name << ", " << recovery.name << ": never ran out of room";
        }
    }
}

TEST_F(StorageRecoveryTest, OnAReadOnlyMountEveryRecoveryIsRefusedAndNothingChanges)
{
    for (const Damage& damage : damages) {
        // One damaged store serves all three recoveries, since a refused recovery must leave it as
        // it was.
        DamagedStore(Writable() / "data", damage);
        for (const Recovery& recovery : recoveries) {
            SCOPED_TRACE(std::string(damage.name) + ", " + recovery.name);
            Engine::LogCapture quiet;
            StartOn(ReadOnly() / "data");
            ASSERT_TRUE(ProgressStore::Quarantined());
            EXPECT_FALSE(PressLeavesEverythingOrSucceeds(recovery, Writable()));
            Stop();
        }
    }
}

}  // namespace
