/*
 * Repeats the random layout generator and keeps the best result, and lists the pairs that a layout
 * leaves out. The runs share one generator, each continuing its sequence where the last one
 * stopped.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLayoutSearch.h"

#include "WordConnect/Runtime/Scripts/GridRelated/AbstractedCrosswordAlgorithm.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

long long AreaOf(const std::vector<WordVector>& layout)
{
    const auto bounds = CrosswordLetterGrid::BoundsOf(layout);
    // Widened before multiplying, since the product of two int sides can exceed int.
    return static_cast<long long>(bounds.width) * bounds.height;
}

bool Better(const std::vector<WordVector>& candidate, const std::vector<WordVector>& best)
{
    // Eight words on 12 x 12 beat seven on 6 x 6. With eight words each, 10 x 9 = 90 beats 10 x 10
    // = 100.
    if (candidate.size() != best.size())
        return candidate.size() > best.size();
    return AreaOf(candidate) < AreaOf(best);
}

}  // namespace

std::vector<WordVector> CrosswordLayoutSearch::Best(const WordHintDictionary& dictionary, uint32_t runs,
                                                    Engine::RandomGenerator& random, bool debugAlgorithm)
{
    std::vector<WordVector> best;
    for (uint32_t run = 0; run < runs; ++run) {
        std::vector<WordVector> layout = AbstractedCrosswordAlgorithm::GetVectorCrosswordLayout(dictionary, debugAlgorithm, random);
        // The first layout is taken without a comparison; zero runs return an empty one.
        if (run == 0 || Better(layout, best))
            best = std::move(layout);
    }
    return best;
}

std::vector<std::shared_ptr<WordHintPair>> CrosswordLayoutSearch::Excluded(const WordHintDictionary& dictionary,
                                                                           const std::vector<WordVector>& layout)
{
    std::vector<std::shared_ptr<WordHintPair>> excluded;
    for (const auto& pair : dictionary.WordHintPairs) {
        // Matches by pair object, so an equal word held in another object counts as left out.
        const bool placed = std::any_of(layout.begin(), layout.end(), [&](const WordVector& v) { return v.WordHintPair == pair; });
        if (!placed)
            excluded.push_back(pair);
    }
    return excluded;
}

}  // namespace Vyn::WordConnect
