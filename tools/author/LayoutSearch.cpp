#include "LayoutSearch.h"

#include "ArgumentParser.h"
#include "Engine/Core/Random.h"
#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <algorithm>
#include <cstdint>

namespace Vyn::WordConnect::Author {
namespace {

long long AreaOf(const std::vector<WordVector>& layout)
{
    const auto bounds = CrosswordLetterGrid::BoundsOf(layout);
    return static_cast<long long>(bounds.width) * bounds.height;
}

bool Better(const std::vector<WordVector>& candidate, const std::vector<WordVector>& best)
{
    if (candidate.size() != best.size())
        return candidate.size() > best.size();
    return AreaOf(candidate) < AreaOf(best);
}

}  // namespace

LayoutSearchOptions LayoutSearchOptions::FromArguments(const ArgumentParser& arguments)
{
    LayoutSearchOptions options;
    options.seed = arguments.Number("--seed", options.seed, 0, UINT32_MAX);
    options.runs = arguments.Number("--best-of", options.runs, 1, 1000000);
    options.debugAlgorithm = arguments.Flag("--debug");
    return options;
}

std::vector<WordVector> LayoutSearch::Best(const WordHintDictionary& dictionary, const LayoutSearchOptions& options)
{
    Engine::Random::InitState(options.seed);
    std::vector<WordVector> best;
    for (uint32_t run = 0; run < options.runs; ++run) {
        std::vector<WordVector> layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, options.debugAlgorithm);
        if (run == 0 || Better(layout, best))
            best = std::move(layout);
    }
    return best;
}

std::vector<std::shared_ptr<WordHintPair>> LayoutSearch::Excluded(const WordHintDictionary& dictionary,
                                                                  const std::vector<WordVector>& layout)
{
    std::vector<std::shared_ptr<WordHintPair>> excluded;
    for (const auto& pair : dictionary.WordHintPairs) {
        const bool placed = std::any_of(layout.begin(), layout.end(), [&](const WordVector& v) { return v.WordHintPair == pair; });
        if (!placed)
            excluded.push_back(pair);
    }
    return excluded;
}

}  // namespace Vyn::WordConnect::Author
