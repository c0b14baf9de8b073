#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::WordConnect {

// The bonus words found in one level, in the order found (UTF-8, lower case).
struct LevelBonusWords {
    int32_t levelNumber = 0;
    std::vector<std::string> words;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("levelNumber", self.levelNumber);
        visit("words", self.words);
    }

    bool operator==(const LevelBonusWords&) const = default;
};

// A profile's bonus words, level by level: {"levels":[{"levelNumber":40,"words":["cá","thác"]}]}.
struct BonusWordsData {
    std::vector<LevelBonusWords> levels;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("levels", self.levels);
    }

    bool operator==(const BonusWordsData&) const = default;
};

}  // namespace Korvel::WordConnect
