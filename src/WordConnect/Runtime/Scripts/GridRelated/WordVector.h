#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/GridPosition.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintPair.h"

#include <memory>
#include <vector>

namespace Vyn::WordConnect {

// One placed word: its first letter's cell, its direction, the cells its letters occupy and the
// ring of cells around it that no other word may use. A vector without a pair means "no placement".
class WordVector {
public:
    WordVector() = default;
    WordVector(std::shared_ptr<Vyn::WordConnect::WordHintPair> wordHintPair, GridPosition originPosition, bool isDown);

    WordVector ReturnCopy() const;

    void CalculatePositions();
    void CalculateOccupiedPositions();
    void CalculateInfluencedPositions();

    // Whether `givenWordVector` may not be placed because of this vector.
    bool CheckForOverlap(const WordVector& givenWordVector) const;

    GridPosition OriginPosition;
    bool IsDown = false;
    std::vector<GridPosition> OccupiedPositions;
    std::vector<GridPosition> InfluencedPositions;
    std::shared_ptr<Vyn::WordConnect::WordHintPair> WordHintPair;
};

}  // namespace Vyn::WordConnect
