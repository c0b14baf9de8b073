#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Vyn::WordConnect;

// Eight words that share one small wheel, as a level's dictionary does.
WordHintDictionary EightWords()
{
    WordHintDictionary dictionary;
    for (const char* word : {"thanh", "nhanh", "hanh", "anh", "tranh", "thang", "hang", "nhat"})
        dictionary.WordHintPairs.push_back(std::make_shared<WordHintPair>(WordHintPair{Engine::Text::ToUtf16(word), u""}));
    return dictionary;
}

void BM_GetVectorCrosswordLayout(benchmark::State& state)
{
    const WordHintDictionary dictionary = EightWords();
    Engine::Random::InitState(7);
    size_t placed = 0;
    for (auto _ : state) {
        auto layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, false);
        placed += layout.size();
        benchmark::DoNotOptimize(layout);
    }
    state.counters["words"] = benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetVectorCrosswordLayout)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
