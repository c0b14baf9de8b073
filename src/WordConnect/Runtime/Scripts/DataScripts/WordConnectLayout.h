#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/Grid2D.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <memory>
#include <vector>

namespace Vyn::WordConnect {

// The grid view's cell objects: the game's own type, which a layout only carries.
class TileGrid;

// A built grid: the grid view's cell objects, the letter grid and the placed words. The members
// are shared references; nothing is deep-copied.
class WordConnectLayout {
public:
    WordConnectLayout() = default;
    WordConnectLayout(std::shared_ptr<TileGrid> gridTiles, std::shared_ptr<LetterGrid> gridLetters,
                      std::shared_ptr<std::vector<WordVector>> wordVectors);

    const std::shared_ptr<TileGrid>& GridTiles() const { return _gridTiles; }
    const std::shared_ptr<LetterGrid>& GridLetters() const { return _gridLetters; }
    const std::shared_ptr<std::vector<WordVector>>& WordVectors() const { return _wordVectors; }

    void SetGridTiles(std::shared_ptr<TileGrid> gridTiles);
    void SetGridLetters(std::shared_ptr<LetterGrid> gridLetters);
    void SetWordVectors(std::shared_ptr<std::vector<WordVector>> wordVectors);
    void UpdateLayout(const WordConnectLayout& layout);

private:
    std::shared_ptr<TileGrid> _gridTiles;
    std::shared_ptr<LetterGrid> _gridLetters;
    std::shared_ptr<std::vector<WordVector>> _wordVectors;
};

}  // namespace Vyn::WordConnect
