#include "e2e/Storage/Support/StorageFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Platform/StorageFault.h"
#include "Progress/ProgressNotice.h"
#include "Progress/ProgressSaveRetry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace StorageTest;
using Korvel::WordConnect::ProgressNotice;
using Platform::StorageFault;
using ProgressTest::CompletedCount;

namespace {

const std::string integrityWarning = "Korvel: save integrity check failed; cloud upload paused for this session.";

class FullDiskTest : public StorageFixture {
protected:
    std::filesystem::path Data() const { return Tiny() / "data"; }

    void PlayLevels(int from, int to) const
    {
        for (int level = from; level <= to; ++level)
            ProgressStore::CompleteLevel(level, 1.0f);
    }
};

// The disk was full before the game started: the stored levels read as they are, nothing is
// taken for damage, new levels wait in memory, and the first save once there is room keeps them.
TEST_F(FullDiskTest, BeforeStartTheStoredLevelsReadAndNewOnesWaitForRoom)
{
    StartOn(Data());
    PlayLevels(1, 3);
    Stop();
    Fill();

    Engine::LogCapture log;
    StartOn(Data());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 3);
    EXPECT_FALSE(ProgressStore::Quarantined());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, integrityWarning), 0u);
    ASSERT_TRUE(ProgressStore::StoreFault().has_value());
    EXPECT_EQ(ProgressStore::StoreFault()->kind(), StorageFault::Kind::DiskFull);
    EXPECT_EQ(ProgressNotice::Current(), "Không ghi được vào thư mục dữ liệu: ổ đĩa đã đầy. Tiến độ mới được giữ tạm.");

    ProgressStore::CompleteLevel(4, 2.0f / 3.0f);
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 4);
    EXPECT_TRUE(ProgressStore::SavePending());
    EXPECT_EQ(ProgressNotice::Current(), "Không lưu được tiến độ: ổ đĩa đã đầy. Sẽ tự thử lại sau vài giây.");
    ProgressStore::RetrySave();
    EXPECT_TRUE(ProgressStore::SavePending());

    Free();
    ProgressStore::RetrySave();
    EXPECT_FALSE(ProgressStore::SavePending());
    EXPECT_FALSE(ProgressNotice::Current().has_value());
    StartOn(Data());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 4);
}

// The disk fills during play: the level just finished stays in memory, the retry on the services
// object tries every few seconds and saves it once there is room.
TEST_F(FullDiskTest, DuringPlayTheRetrySavesTheLevelOnceThereIsRoom)
{
    StartOn(Data());
    PlayLevels(1, 2);
    Stop();
    Engine::TestHost host;
    StartOn(Data());
    Engine::GameObject::Create("Korvel Services")->AddComponent<Korvel::WordConnect::ProgressSaveRetry>();
    Fill();  // after the start, before the first save of the session
    ProgressStore::CompleteLevel(3, 1.0f);
    EXPECT_TRUE(ProgressStore::SavePending());
    EXPECT_EQ(ProgressStore::StoreFault()->kind(), StorageFault::Kind::DiskFull);
    host.Step();
    host.AdvanceRealTime(Korvel::WordConnect::ProgressSaveRetry::retrySeconds + 0.1);
    host.Step();
    EXPECT_TRUE(ProgressStore::SavePending());

    Free();
    host.AdvanceRealTime(1.0);
    host.Step();
    EXPECT_TRUE(ProgressStore::SavePending());  // not before the next try is due
    host.AdvanceRealTime(Korvel::WordConnect::ProgressSaveRetry::retrySeconds);
    host.Step();
    EXPECT_FALSE(ProgressStore::SavePending());
    EXPECT_FALSE(ProgressNotice::Current().has_value());
    StartOn(Data());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 3);
}

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
};

GameRun RunGame(const std::string& arguments, const std::filesystem::path& scratch)
{
    const std::filesystem::path errors = scratch / "stderr.txt";
    const std::string command =
        std::string("'") + WORDCONNECT_EXECUTABLE + "' " + arguments + " 2>'" + errors.string() + "'";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        run.out += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    run.err = text.str();
    return run;
}

// A scripted run never reports a level as completed when its progress is not stored.
TEST_F(FullDiskTest, AutoplayStopsRightAfterTheLevelItCouldNotSave)
{
    StartOn(Data());
    PlayLevels(1, 2);
    Stop();
    Fill();
    const GameRun run = RunGame("--autoplay 2 --data-dir '" + Data().string() + "'", Writable());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("progress could not be saved: the disk is full"), std::string::npos) << run.err;
    Free();
    StartOn(Data());
    EXPECT_EQ(CompletedCount(ProgressStore::Snapshot()), 2);
}

}  // namespace
