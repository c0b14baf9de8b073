#pragma once

#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vyn::WordConnect {

// A best-of search over the layout generator: runs it `runs` times from one generator and keeps
// the layout that places the most words, then the one with the smallest grid area (the earliest of
// equals). The same generator state gives the same layout.
class CrosswordLayoutSearch {
public:
    static std::vector<WordVector> Best(const WordHintDictionary& dictionary, uint32_t runs, Engine::RandomGenerator& random,
                                        bool debugAlgorithm = false);
    // The dictionary's pairs that `layout` leaves out, in dictionary order.
    static std::vector<std::shared_ptr<WordHintPair>> Excluded(const WordHintDictionary& dictionary,
                                                               const std::vector<WordVector>& layout);
};

}  // namespace Vyn::WordConnect
