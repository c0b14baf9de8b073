#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <memory>
#include <string>

namespace {

using namespace Vyn::WordConnect;

// Three letters of `alphabet` spelling `number` in its base.
std::u16string Digits(const std::u16string& alphabet, size_t number)
{
    const size_t base = alphabet.size();
    return {alphabet[number / (base * base) % base], alphabet[number / base % base], alphabet[number % base]};
}

// Blocks of three crossing words, each block the shape of a small level (an across word with a
// down word through each end), tiled over the grid: `words` distinct words whose crossings and
// neighbourhoods are all checked. The blocks are not joined, so each is reported once.
std::shared_ptr<WordConnectConfigurationData> TiledLevel(size_t words)
{
    const std::u16string first = u"abcdefghijklmno";
    const std::u16string second = u"pqrstuvwxyzđăâê";
    auto dictionary = std::make_shared<WordHintDictionary>();
    std::vector<WordVector> vectors;
    const auto place = [&](std::u16string word, GridPosition origin, bool isDown) {
        auto pair = std::make_shared<WordHintPair>(WordHintPair{std::move(word), u""});
        dictionary->WordHintPairs.push_back(pair);
        vectors.emplace_back(pair, origin, isDown);
    };
    const size_t blocks = words / 3;
    const auto columns = static_cast<size_t>(std::sqrt(static_cast<double>(blocks))) + 1;
    for (size_t b = 0; b < blocks; ++b) {
        const GridPosition corner(static_cast<int>(b % columns) * 5, -static_cast<int>(b / columns) * 9);
        const std::u16string across = Digits(first, b);
        place(across, corner, false);
        place(across.substr(0, 1) + Digits(first, b), corner, true);
        place(Digits(second, b) + across.substr(2, 1), corner + GridPosition(2, 3), true);
    }
    auto level = std::make_shared<WordConnectConfigurationData>();
    level->SetDictionaryAsset(dictionary);
    level->SetWordVectors(std::move(vectors));
    level->SetCompletionPointTimeCurve(Engine::AnimationCurve({{0, 1, 0, 0}}));
    level->SetExpectedTimeCompletion(60);
    return level;
}

void BM_ValidateLevel(benchmark::State& state)
{
    const auto level = TiledLevel(static_cast<size_t>(state.range(0)));
    size_t problems = 0;
    for (auto _ : state) {
        const auto found = LevelValidator::Problems(*level);
        problems = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["words"] = static_cast<double>(level->WordVectors().size());
}
// Ten times the words should take about ten times as long (the checks index the cells).
BENCHMARK(BM_ValidateLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
