#include "Platform/FileSystem.h"
#include "Platform/Json.h"
#include "Platform/PlayerPrefs.h"
#include "Progress/ProgressStore.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

using Korvel::WordConnect::ProgressStore;

namespace {

// A guest store in a fresh data folder with the first `completed` levels done.
class StoreOnDisk {
public:
    explicit StoreOnDisk(int completed)
    {
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(folder_.Path());
        ProgressStore::Initialize();
        for (int level = 1; level <= completed; ++level)
            ProgressStore::CompleteLevel(level, 2.0f / 3.0f);
    }
    ~StoreOnDisk()
    {
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath({});
    }
    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;

private:
    TestSupport::TempFolder folder_;
};

// A replay of a finished level: the whole record rewritten, sealed and committed inside a write
// transaction that reads the stored record first (merge on save), moved out of the write-ahead
// log and flushed to the disk, then its last-good copy written beside the store.
void BM_CompleteLevelWithDurableSave(benchmark::State& state)
{
    const StoreOnDisk store(30);
    for (auto _ : state)
        ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
}
BENCHMARK(BM_CompleteLevelWithDurableSave)->Unit(benchmark::kMicrosecond);

// The same save when another writer on the folder stored the record meanwhile: the stored record
// is opened and merged in before the write.
void BM_CompleteLevelMergingAnotherWritersSave(benchmark::State& state)
{
    const StoreOnDisk store(30);
    Platform::PlayerPrefs other(Platform::FileSystem::PersistentDataPath());
    const std::string record = Platform::Json::ToJson(ProgressStore::Snapshot());
    for (auto _ : state) {
        state.PauseTiming();
        other.SetString("korvel.progress.guest", record);
        if (!other.Save())
            state.SkipWithError("the other writer could not save");
        state.ResumeTiming();
        ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
    }
}
BENCHMARK(BM_CompleteLevelMergingAnotherWritersSave)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state)
{
    const StoreOnDisk store(30);
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressStore::Snapshot());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);

// A start: the store opened and checked, the profile and its record read and opened.
void BM_Initialize(benchmark::State& state)
{
    const StoreOnDisk store(30);
    for (auto _ : state) {
        ProgressStore::Reset();
        ProgressStore::Initialize();
    }
}
BENCHMARK(BM_Initialize)->Unit(benchmark::kMicrosecond);

}  // namespace
