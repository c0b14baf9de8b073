#pragma once

#include <string>

namespace Vyn::WordConnect {

// One word of a level with its clue. The word is stored in lower case; an empty clue means the
// word offers no descriptive hint.
struct WordHintPair {
    std::u16string Word;
    std::u16string Hint;
};

}  // namespace Vyn::WordConnect
