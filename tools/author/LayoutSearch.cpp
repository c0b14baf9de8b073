/*
 * Turns command-line options into search settings and runs the layout search with a generator
 * seeded from them.
 */
#include "LayoutSearch.h"

#include "ArgumentParser.h"
#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLayoutSearch.h"

#include <cstdint>

namespace Vyn::WordConnect::Author {

LayoutSearchOptions LayoutSearchOptions::FromArguments(const ArgumentParser& arguments)
{
    LayoutSearchOptions options;
    // The struct's own defaults serve as fallbacks, so they are defined in one place.
    options.seed = arguments.Number("--seed", options.seed, 0, UINT32_MAX);
    // At least one run is required, or there would be no layout to choose.
    options.runs = arguments.Number("--best-of", options.runs, 1, 1000000);
    options.debugAlgorithm = arguments.Flag("--debug");
    return options;
}

std::vector<WordVector> LayoutSearch::Best(const WordHintDictionary& dictionary, const LayoutSearchOptions& options)
{
    // A new generator for each call makes the random sequence depend on the seed alone.
    Engine::RandomGenerator random(options.seed);
    return CrosswordLayoutSearch::Best(dictionary, options.runs, random, options.debugAlgorithm);
}

}  // namespace Vyn::WordConnect::Author
