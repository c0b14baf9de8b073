#include "Progress/Support/ProgressStoreFixture.h"

#include "Engine/Core/LogCapture.h"
#include "Platform/StorageFault.h"
#include "Progress/ProgressNotice.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace ProgressTest;
using Platform::StorageFault;

namespace {

const std::string warning = "Korvel: save integrity check failed; cloud upload paused for this session.";

class ProgressSaveTest : public ProgressStoreTest {
protected:
    // Runs `work` on the store in a child process; returns its exit status.
    static pid_t Spawn(const std::function<void()>& work)
    {
        Restart();  // no open database crosses the fork
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                work();
                ProgressStore::Reset();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        return child;
    }
    static int Wait(pid_t child)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The data folder given is a file: nothing can be read or written there, yet nothing is damaged.
TEST_F(ProgressSaveTest, ADataFolderThatIsAFileKeepsProgressInMemoryUntilASaveSucceeds)
{
    const std::filesystem::path notAFolder = folder() / "data";
    PlatformTest::WriteFileBytes(notAFolder, "not a folder");
    Platform::FileSystem::SetPersistentDataPath(notAFolder);
    Engine::LogCapture log;
    ProgressStore::Initialize();
    EXPECT_FALSE(ProgressStore::Quarantined());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, warning), 0u);
    ASSERT_TRUE(ProgressStore::StoreFault().has_value());
    EXPECT_EQ(ProgressStore::StoreFault()->kind(), StorageFault::Kind::NotAFolder);
    EXPECT_EQ(Korvel::WordConnect::ProgressNotice::Current(),
              "Không đọc được dữ liệu đã lưu: đường dẫn dữ liệu không phải là thư mục.");

    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::CompleteLevel(2, 1.0f / 3.0f);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 2);
    EXPECT_TRUE(ProgressStore::SavePending());
    EXPECT_EQ(Korvel::WordConnect::ProgressNotice::Current(),
              "Không lưu được tiến độ: đường dẫn dữ liệu không phải là thư mục. Sẽ tự thử lại sau vài giây.");
    ProgressStore::RetrySave();
    EXPECT_TRUE(ProgressStore::SavePending());

    std::filesystem::remove(notAFolder);
    ProgressStore::RetrySave();
    EXPECT_FALSE(ProgressStore::SavePending());
    EXPECT_FALSE(ProgressStore::StoreFault().has_value());
    EXPECT_FALSE(Korvel::WordConnect::ProgressNotice::Current().has_value());
    Restart();
    ProgressStore::Initialize();
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 2);
}

// A writer that bypasses the single-game lock, stopped while the other saves more levels and
// then resumed, merges what is stored when it saves and loses nothing.
TEST_F(ProgressSaveTest, AStaleWriterOnTheSameFolderLosesNoLevel)
{
    int ready[2];
    int go[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
    const pid_t stale = Spawn([&] {
        ProgressStore::Initialize();
        for (int level = 1; level <= 3; ++level)
            ProgressStore::CompleteLevel(level, 1.0f);
        char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)
            ::_exit(3);
        ProgressStore::CompleteLevel(4, 1.0f);  // its record still holds only levels 1 to 3
        if (CompletedCount(ProgressStore::Snapshot()) != 10)
            ::_exit(4);  // the merged record is the one it plays on
    });
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(::kill(stale, SIGSTOP), 0);

    const pid_t other = Spawn([] {
        ProgressStore::Initialize();
        for (int level = 4; level <= 10; ++level)
            ProgressStore::CompleteLevel(level, 1.0f / 3.0f);
    });
    EXPECT_EQ(Wait(other), 0);
    ASSERT_EQ(::kill(stale, SIGCONT), 0);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(Wait(stale), 0);
    for (const int descriptor : {ready[0], ready[1], go[0], go[1]})
        ::close(descriptor);

    Restart();
    ProgressStore::Initialize();
    const ProgressData stored = ProgressStore::Snapshot();
    EXPECT_EQ(CompletedCount(stored), 10);
    EXPECT_EQ(stored.levels[3].score, 1.0f);  // the better of the two scores of level 4
    EXPECT_EQ(stored.levels[9].score, 1.0f / 3.0f);
    EXPECT_FALSE(ProgressStore::Quarantined());
}

// Every save is moved out of the write-ahead log, so it holds one save at most however long the game.
TEST_F(ProgressSaveTest, TheWriteAheadLogStaysAsSmallAsOneSave)
{
    ProgressStore::Initialize();
    for (int level = 1; level <= 60; ++level)
        ProgressStore::CompleteLevel(level, 1.0f / 3.0f);
    for (int replay = 0; replay < 40; ++replay)
        ProgressStore::CompleteLevel(1 + replay % 60, 1.0f);
    const std::filesystem::path wal = folder() / (std::string(Platform::PlayerPrefs::databaseFileName) + "-wal");
    ASSERT_TRUE(std::filesystem::exists(wal));
    EXPECT_LE(std::filesystem::file_size(wal), 64u * 1024u);
}

}  // namespace
