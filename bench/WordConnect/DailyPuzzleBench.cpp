#include "WordConnect/Daily/DailyPuzzle.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace Vyn::WordConnect::Daily;

const DailyPuzzle& Puzzle()
{
    static const DailyPuzzle puzzle = DailyPuzzle::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
    return puzzle;
}

// One day's level from the loaded word list and clue bank, as the account server builds it to
// check a result; a new day each iteration, so days that need several draws count too.
void BM_DailyPuzzleGenerate(benchmark::State& state)
{
    int day = DailyDate::Parse("2027-01-01")->DaysSinceEpoch();
    for (auto _ : state)
        benchmark::DoNotOptimize(Puzzle().Generate(DailyDate::FromDaysSinceEpoch(day++)));
}
BENCHMARK(BM_DailyPuzzleGenerate)->Repetitions(9)->ReportAggregatesOnly(true);

// Reading the two assets, once per server start or game session.
void BM_DailyPuzzleLoad(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DailyPuzzle::Load(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets"));
}
BENCHMARK(BM_DailyPuzzleLoad)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
