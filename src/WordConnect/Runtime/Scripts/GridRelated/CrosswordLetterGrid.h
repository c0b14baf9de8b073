#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/Grid2D.h"
#include "WordConnect/Runtime/Scripts/DataScripts/GridPosition.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <string>
#include <vector>

namespace Vyn::WordConnect {

// The letter grid of a layout over the bounding box of its words, as the grid view shows it and
// the authoring tool stores it: each word's letters in list order (a crossing cell keeps the
// letter of the word placed first), then '$' on the empty cells of its influence zone.
class CrosswordLetterGrid {
public:
    struct Bounds {
        int width = 0;
        int height = 0;
        GridPosition offset;  // added to a layout position to give its grid cell

        bool operator==(const Bounds&) const = default;
    };

    static Bounds BoundsOf(const std::vector<WordVector>& wordVectors);
    static LetterGrid Build(const std::vector<WordVector>& wordVectors);
    // One one-character string per cell: rows from the top (y = height - 1) down, each row left
    // to right, as level files store the grid.
    static std::vector<std::u16string> Flatten(const LetterGrid& letters);
};

}  // namespace Vyn::WordConnect
