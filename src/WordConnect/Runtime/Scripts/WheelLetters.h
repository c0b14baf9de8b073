#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect {

// The letters of a level's wheel: the smallest multiset of letters that spells every word, in
// first-use order. The controller, the level validator and the daily generator share it.
class WheelLetters {
public:
    static std::vector<char16_t> FromWords(const std::vector<std::u16string>& words);
};

}  // namespace Vyn::WordConnect
