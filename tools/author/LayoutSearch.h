#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <cstdint>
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

// The best of `runs` layouts from a generator seeded with `seed` (CrosswordLayoutSearch).
class LayoutSearch {
public:
    static std::vector<WordVector> Best(const WordHintDictionary& dictionary, const LayoutSearchOptions& options);
};

}  // namespace Vyn::WordConnect::Author
