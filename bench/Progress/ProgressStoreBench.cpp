#include "Platform/FileSystem.h"
#include "Progress/ProgressStore.h"
#include "WebTestSupport/TempFolder.h"

#include <benchmark/benchmark.h>

using Korvel::WordConnect::ProgressStore;

namespace {

// A guest store in a fresh data folder with the first `completed` levels done.
class StoreOnDisk {
public:
    explicit StoreOnDisk(int completed)
    {
        ProgressStore::Reset();
        Platform::FileSystem::SetPersistentDataPath(folder_.path());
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
    WebTestSupport::TempFolder folder_;
};

// A replay of a finished level: the whole record rewritten, sealed and committed with a full sync.
void BM_CompleteLevelWithDurableSave(benchmark::State& state)
{
    const StoreOnDisk store(30);
    for (auto _ : state)
        ProgressStore::CompleteLevel(1, 1.0f / 3.0f);
}
BENCHMARK(BM_CompleteLevelWithDurableSave)->Unit(benchmark::kMicrosecond);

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
