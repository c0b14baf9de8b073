#pragma once

#include "WordConnect/Runtime/Scripts/LetterInput.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// What became of one submitted word, told after the state has changed. Listeners act on the
// outcomes they know and leave the others alone, so that an outcome added later reaches no one
// unprepared.
struct WordSubmission {
    enum class Outcome {
        Wrong,         // not a word of the level: the streak ends
        AlreadyFound,  // found before: the streak ends, nothing is added
        Found,         // a new word of the level
        Bonus,         // a real word the level does not ask for: no points, the streak stays
    };

    Outcome outcome = Outcome::Wrong;
    std::u16string word;              // the spelled text, lower-cased as the state records it
    std::vector<LetterInput> letters;  // the wheel letters spelled, in order
    int32_t pointsAwarded = 0;        // word points plus streak bonus this submission earned
    int32_t streak = 0;               // the run of correct submissions after it
    bool bonusWordFoundBefore = false;  // Bonus: found in this play or an earlier one
};

}  // namespace Vyn::WordConnect
