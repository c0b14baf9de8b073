#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/ClueBank.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vyn::WordConnect::Daily {

// The words a daily puzzle may ask: the answer words of the word list, two letters long or more,
// that the clue bank has a clue for, in the list's order.
class DailyWordPool {
public:
    struct Word {
        std::u16string text;
        std::u16string clue;
        std::u16string letters;  // the word's letters, sorted: a multiset
    };

    static constexpr size_t MinimumLength = 2;

    DailyWordPool(const WordList& words, const ClueBank& clues);

    const std::vector<Word>& Words() const { return words_; }
    // The positions of the words that a wheel of these letters (sorted) spells, in list order.
    std::vector<size_t> SpelledBy(std::u16string_view wheel) const;

    // The smallest multiset holding both (sorted, as is the result).
    static std::u16string Union(std::u16string_view a, std::u16string_view b);
    static bool Spells(std::u16string_view wheel, std::u16string_view letters);

private:
    std::vector<Word> words_;
};

}  // namespace Vyn::WordConnect::Daily
