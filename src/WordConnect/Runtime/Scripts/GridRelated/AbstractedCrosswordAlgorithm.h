#pragma once

#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Runtime/Scripts/DataScripts/Grid2D.h"
#include "WordConnect/Runtime/Scripts/DataScripts/GridPosition.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <memory>
#include <vector>

namespace Vyn::WordConnect {

// The crossword layout generator: a random first word at (0, 0), then random unplaced words laid
// across placed ones at a shared letter, each at the first position that touches no other word.
// Draws from the given generator: the game's shared source, or one seeded for a repeatable layout.
class AbstractedCrosswordAlgorithm {
public:
    // The layout in placement order. Words that find no place within the retry cycles are left
    // out. Throws std::invalid_argument for a dictionary without pairs or with a pair listed twice.
    static std::vector<WordVector> GetVectorCrosswordLayout(const WordHintDictionary& wordHintDictionary, bool debugAlgorithm,
                                                            Engine::RandomGenerator& random);

    // The first valid placement of `givenPair` across a vector of `currentVectorGrid`, or a vector
    // without a pair when there is none.
    static WordVector GetValidWordVector(const std::shared_ptr<WordHintPair>& givenPair,
                                         const std::vector<WordVector>& currentVectorGrid);

    static LetterGrid GetEmptyCharacterLayout(GridPosition dimensions);

    static constexpr float FirstWordDownWeight() { return _firstWordDownWeight; }

private:
    static constexpr float _firstWordDownWeight = 0.5f;
    static constexpr float _failedAttemptLimit = 10.0f;
};

}  // namespace Vyn::WordConnect
