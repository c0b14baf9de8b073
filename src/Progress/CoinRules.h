#pragma once

#include "Progress/HintCredits.h"

#include <cstdint>

namespace Korvel::WordConnect {

// What coins are earned for and what hints cost (the reasoning is in docs/coins.md). A player who
// finishes levels at two or three stars and finds a quarter of their bonus words earns about 13
// coins a level: one letter hint every two or three levels.
class CoinRules {
public:
    static constexpr int64_t PerBonusWord = 2;
    static constexpr int64_t ForFirstCompletion = 4;
    static constexpr int64_t PerNewStar = 2;

    CoinRules() = delete;

    // Priced by what they show: a clue less than a letter, a whole word (with the letters it shares)
    // less than its letters one by one.
    static constexpr int64_t PriceOf(HintKind kind)
    {
        return kind == HintKind::Letter ? 35 : kind == HintKind::Word ? 90 : 20;
    }

    // The coins of a finished level: the first completion, and every star above the best before.
    static int64_t ForCompletion(bool completedBefore, float bestScoreBefore, float score);
    static int StarsOf(float score);
};

}  // namespace Korvel::WordConnect
