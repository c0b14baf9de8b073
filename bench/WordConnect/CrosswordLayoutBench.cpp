/*
 * Times the generation of a crossword layout from the eight shared words and reports how many
 * words get placed on average.
 */
#include "BenchDictionary.h"
#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Vyn::WordConnect;

void BM_GetVectorCrosswordLayout(benchmark::State& state)
{
    const WordHintDictionary dictionary = Bench::EightWords();
    // A fixed seed repeats the same sequence in each run, while successive iterations draw on from
    // it.
    Engine::RandomGenerator random(7);
    size_t placed = 0;
    for (auto _ : state) {
        auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, false, random);
        placed += layout.size();
        benchmark::DoNotOptimize(layout);
    }
    // Divided by the iterations: 24 words over 4 layouts show as 6.
    state.counters["words"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetVectorCrosswordLayout)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
