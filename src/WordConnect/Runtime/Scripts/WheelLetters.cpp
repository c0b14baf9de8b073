/*
 * Starts from the first word's letters and tops them up for each later word with just the copies
 * it lacks.
 */
#include "WordConnect/Runtime/Scripts/WheelLetters.h"

#include <algorithm>

namespace Vyn::WordConnect {

std::vector<char16_t> WheelLetters::FromWords(const std::vector<std::u16string>& words)
{
    if (words.empty())
        return {};
    std::vector<char16_t> letters(words.front().begin(), words.front().end());
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // For "ab" then "bob", the first b adds a second b, o is appended, and the last b finds
        // two already there: a, b, b, o.
        for (char16_t letter : *word) {
            const auto have = std::count(letters.begin(), letters.end(), letter);
            const auto need = std::count(word->begin(), word->end(), letter);
            if (have == 0)
                letters.push_back(letter);
            else if (need > have)
                letters.insert(letters.end(), static_cast<size_t>(need - have), letter);
        }
    }
    return letters;
}

}  // namespace Vyn::WordConnect
