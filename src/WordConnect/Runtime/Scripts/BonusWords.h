#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"

#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// The bonus words of one level: the answer and bonus words of the word list, two letters long or
// more, that the level's wheel can spell and that are not the level's answers. A rejected word or
// a word the list does not hold is never one.
class BonusWords {
public:
    static constexpr size_t MinimumLength = 2;

    // The wheel is the one the answers make (WheelLetters::FromWords).
    BonusWords(std::shared_ptr<const WordList> list, std::vector<std::u16string> answers);

    // `word` in lower case, as the controller records spelled words.
    bool IsBonusWord(const std::u16string& word) const;
    // Every bonus word of the level, in UTF-16 order.
    std::vector<std::u16string> All() const;

private:
    bool Spellable(const std::u16string& word) const;

    std::shared_ptr<const WordList> list_;
    std::vector<std::u16string> answers_;
    std::u16string wheel_;  // sorted
};

}  // namespace Vyn::WordConnect
