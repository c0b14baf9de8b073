/*
 * Builds the wheel of a level from its answers and tests words against it. The constructor keeps
 * the wheel's letters sorted, IsBonusWord combines the length, answer, spelling and word list
 * tests, and All runs the list's answer and bonus words through it.
 */
#include "WordConnect/Runtime/Scripts/BonusWords.h"

#include "WordConnect/Runtime/Scripts/WheelLetters.h"

#include <algorithm>

namespace Vyn::WordConnect {

BonusWords::BonusWords(std::shared_ptr<const WordList> list, std::vector<std::u16string> answers)
    : list_(std::move(list)), answers_(std::move(answers))
{
    const std::vector<char16_t> letters = WheelLetters::FromWords(answers_);
    wheel_.assign(letters.begin(), letters.end());
    std::sort(wheel_.begin(), wheel_.end());
}

// Letters compared exactly: each as often as the wheel holds it.
bool BonusWords::Spellable(const std::u16string& word) const
{
    std::u16string letters = word;
    std::sort(letters.begin(), letters.end());
    // std::includes needs both sides sorted and counts repeats: on a wheel of a, a, b, n the word
    // "ana" passes, but "nan" fails for its second n.
    return std::includes(wheel_.begin(), wheel_.end(), letters.begin(), letters.end());
}

bool BonusWords::IsBonusWord(const std::u16string& word) const
{
    if (word.size() < MinimumLength || std::find(answers_.begin(), answers_.end(), word) != answers_.end() || !Spellable(word))
        return false;
    const auto tag = list_->TagOf(word);
    return tag == WordList::Tag::Answer || tag == WordList::Tag::Bonus;
}

std::vector<std::u16string> BonusWords::All() const
{
    std::vector<std::u16string> words;
    for (const WordList::Tag tag : {WordList::Tag::Answer, WordList::Tag::Bonus}) {
        for (const std::u16string& word : list_->Words(tag)) {
            if (IsBonusWord(word))
                words.push_back(word);
        }
    }
    // The words were gathered tag by tag, so sorting merges the two runs into one order.
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace Vyn::WordConnect
