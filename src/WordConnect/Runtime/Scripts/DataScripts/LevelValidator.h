#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// What keeps a loaded level from being played as authored: a missing layout; words not placed
// exactly once, shorter than two letters, crossing with different letters, overlapping, touching
// or not joined into one crossword; a grid too large to build; a wheel of fewer than two letters
// or more than it lays out;
// hint counts, scoring constants, the time-bonus curve or the expected time out of range; a stored
// letter grid that no longer matches the word vectors. The game refuses such a level when it loads
// it, and the authoring tool's validate command reports the same problems.
class LevelValidator {
public:
    struct Problem {
        std::string field;  // as in the level file, e.g. "WordVectors[2].Word"
        std::string text;

        // "field: text", as a level file's load errors read.
        std::string Describe() const { return field + ": " + text; }
        bool operator==(const Problem&) const = default;
    };

    static constexpr int32_t MaxHints = 99;
    // A grid of this many cells each way still scrolls smoothly and builds in a moment; the game
    // makes an object for every cell.
    static constexpr int MaxGridSpan = 100;
    static constexpr int32_t MaxExpectedSeconds = 24 * 60 * 60;
    // The largest total a 32-bit float score holds exactly (2^24), so a level's points never lose a
    // unit or overflow.
    static constexpr int64_t MaxScore = 16'777'216;

    static std::vector<Problem> Problems(const WordConnectConfigurationData& level);
};

}  // namespace Vyn::WordConnect
