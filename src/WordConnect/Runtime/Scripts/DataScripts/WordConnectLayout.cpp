/*
 * Bundles the three parts of a built grid as shared pointers, so layouts can pass them on without
 * copying cells or words.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectLayout.h"

namespace Vyn::WordConnect {

WordConnectLayout::WordConnectLayout(std::shared_ptr<TileGrid> gridTiles, std::shared_ptr<LetterGrid> gridLetters,
                                     std::shared_ptr<std::vector<WordVector>> wordVectors)
    : _gridTiles(std::move(gridTiles)), _gridLetters(std::move(gridLetters)), _wordVectors(std::move(wordVectors))
{
}

void WordConnectLayout::SetGridTiles(std::shared_ptr<TileGrid> gridTiles) { _gridTiles = std::move(gridTiles); }

void WordConnectLayout::SetGridLetters(std::shared_ptr<LetterGrid> gridLetters) { _gridLetters = std::move(gridLetters); }

void WordConnectLayout::SetWordVectors(std::shared_ptr<std::vector<WordVector>> wordVectors)
{
    _wordVectors = std::move(wordVectors);
}

// Afterwards both layouts point to the same objects, so a change made through one shows in the
// other. Null members are taken over too.
void WordConnectLayout::UpdateLayout(const WordConnectLayout& layout)
{
    _gridTiles = layout._gridTiles;
    _gridLetters = layout._gridLetters;
    _wordVectors = layout._wordVectors;
}

}  // namespace Vyn::WordConnect
