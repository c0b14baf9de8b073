/*
 * Checks how the progress store behaves when its folder can be read but not written. SetUp stores
 * three completed levels through the writable view of a tmpfs and closes the store; each test then
 * opens the same files through the read-only view. What the store reports (snapshot, quarantine
 * flag, fault) is read after the start, while the files are inspected and changed through the
 * writable view.
 */
#include "e2e/Storage/Support/StorageFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Platform/StorageFault.h"
#include "Progress/ProgressNotice.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace StorageTest;
using Korvel::WordConnect::ProgressNotice;
using Platform::StorageFault;
using ProgressTest::CompletedCount;

namespace {

// A store written through writable/ and played through readonly/, the same files read-only.
class ReadOnlyMountTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        // GTEST_SKIP leaves only the base SetUp; without this check the store would be created in
        // a relative writable/data, since the root path is still empty.
        if (IsSkipped())
            return;
        StartOn(Writable() / "data");
        for (int level = 1; level <= 3; ++level)
            ProgressStore::CompleteLevel(level, 1.0f);
        Stop();
    }
};

TEST_F(ReadOnlyMountTest, TheStoredLevelsReadAndNothingIsWritten)
{
    // The map holds names as well as bytes, so a journal or temporary file left behind would also
    // count as a change.
    const auto before = Files(Writable() / "data");
    Engine::LogCapture log;
    StartOn(ReadOnly() / "data");
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 3);
    EXPECT_FALSE(ProgressStore::Quarantined());
    ASSERT_TRUE(ProgressStore::StoreFault().has_value());
    EXPECT_EQ(ProgressStore::StoreFault()->kind(), StorageFault::Kind::ReadOnly) << ProgressStore::StoreFault()->Describe();
    EXPECT_EQ(ProgressNotice::Current(),
              "Không ghi được vào thư mục dữ liệu: thư mục chỉ cho phép đọc. Tiến độ mới được giữ tạm.");
    EXPECT_FALSE(log.Contains("integrity"));

    ProgressStore::CompleteLevel(4, 1.0f);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 4);
    EXPECT_TRUE(ProgressStore::SavePending());
    ProgressStore::RetrySave();
    Stop();
    // Compared after Stop, so that a write made while the store closes is caught too.
    EXPECT_TRUE(Files(Writable() / "data") == before);
}

// A key file others may read cannot be made owner-only there: it is not used, and that is a fault,
// not damage.
TEST_F(ReadOnlyMountTest, AnExposedKeyFileThatCannotBeRestrictedIsRefused)
{
    // Done through the writable view, because the read-only mount refuses chmod.
    ASSERT_EQ(::chmod((Writable() / "data" / Platform::PlayerPrefs::keyFileName).c_str(), 0644), 0);
    Engine::LogCapture quiet;
    StartOn(ReadOnly() / "data");
    EXPECT_FALSE(ProgressStore::Quarantined());
    ASSERT_TRUE(ProgressStore::StoreFault().has_value());
    EXPECT_EQ(ProgressStore::StoreFault()->kind(), StorageFault::Kind::ExposedKeyFile);
    EXPECT_FALSE(ProgressStore::StoreReadable());
}

}  // namespace
