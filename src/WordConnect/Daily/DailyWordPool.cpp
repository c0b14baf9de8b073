/*
 * Keeps the answer words that have a clue and finds which of them a wheel can spell. Each word's
 * letters are sorted once on entry, because Spells and Union walk sorted ranges; a wheel passed in
 * must be sorted the same way.
 */
#include "WordConnect/Daily/DailyWordPool.h"

#include <algorithm>
#include <iterator>

namespace Vyn::WordConnect::Daily {

DailyWordPool::DailyWordPool(const WordList& words, const ClueBank& clues)
{
    for (const std::u16string& word : words.Words(WordList::Tag::Answer)) {
        std::optional<std::u16string> clue = clues.ClueOf(word);
        if (word.size() < MinimumLength || !clue)
            continue;
        // Sorts a copy, so `text` keeps its spelling.
        std::u16string letters = word;
        std::sort(letters.begin(), letters.end());
        words_.push_back({word, std::move(*clue), std::move(letters)});
    }
}

std::vector<size_t> DailyWordPool::SpelledBy(std::u16string_view wheel) const
{
    std::vector<size_t> spelled;
    for (size_t i = 0; i < words_.size(); ++i) {
        if (Spells(wheel, words_[i].letters))
            spelled.push_back(i);
    }
    return spelled;
}

std::u16string DailyWordPool::Union(std::u16string_view a, std::u16string_view b)
{
    std::u16string both;
    // A repeated letter keeps its larger count, not the sum: "aab" and "abc" give "aabc".
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

bool DailyWordPool::Spells(std::u16string_view wheel, std::u16string_view letters)
{
    // Repeats count: the wheel "abc" does not spell "aa".
    return std::includes(wheel.begin(), wheel.end(), letters.begin(), letters.end());
}

}  // namespace Vyn::WordConnect::Daily
