/*
 * Turns scores into stars and coins, paying for stars only beyond those of the best score before.
 */
#include "Progress/CoinRules.h"

#include <algorithm>
#include <cmath>

namespace Korvel::WordConnect {

int CoinRules::StarsOf(float score) { return static_cast<int>(std::floor(score * 3.0f)); }

int64_t CoinRules::ForCompletion(bool completedBefore, float bestScoreBefore, float score)
{
    // A worse replay counts as zero new stars, not negative ones. A first completion at 0.7 with
    // no earlier score has floor(2.1) = 2 stars and earns 4 + 2 * 2 = 8 coins.
    const int newStars = std::max(0, StarsOf(score) - StarsOf(bestScoreBefore));
    return (completedBefore ? 0 : ForFirstCompletion) + PerNewStar * newStars;
}

}  // namespace Korvel::WordConnect
