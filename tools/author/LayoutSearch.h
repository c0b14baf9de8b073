#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vyn::WordConnect::Author {

class ArgumentParser;

struct LayoutSearchOptions {
    uint32_t seed = 1;
    uint32_t runs = 1;
    bool debugAlgorithm = false;

    // From "--seed N", "--best-of K" and "--debug".
    static LayoutSearchOptions FromArguments(const ArgumentParser& arguments);
};

// Runs the layout generator `runs` times from one seed and keeps the layout that places the most
// words, then the one with the smallest grid area (the earliest of equals).
class LayoutSearch {
public:
    static std::vector<WordVector> Best(const WordHintDictionary& dictionary, const LayoutSearchOptions& options);
    // The dictionary's pairs that `layout` leaves out, in dictionary order.
    static std::vector<std::shared_ptr<WordHintPair>> Excluded(const WordHintDictionary& dictionary,
                                                               const std::vector<WordVector>& layout);
};

}  // namespace Vyn::WordConnect::Author
