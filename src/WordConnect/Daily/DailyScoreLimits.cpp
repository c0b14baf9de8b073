/*
 * Derives the bounds of a result from the level itself: the top score from LevelScore, the
 * shortest time from its word lengths.
 */
#include "WordConnect/Daily/DailyScoreLimits.h"

#include "WordConnect/Runtime/Scripts/DataScripts/LevelScore.h"

#include <cstdint>

namespace Vyn::WordConnect::Daily {

int DailyScoreLimits::MaxScore(const WordConnectConfigurationData& level)
{
    return LevelScore::Maximum(level);
}

int DailyScoreLimits::MinimumSeconds(const WordConnectConfigurationData& level)
{
    int64_t letters = 0;
    for (const WordVector& vector : level.WordVectors())
        letters += static_cast<int64_t>(vector.WordHintPair->Word.size());
    // Multiplies before dividing to keep the fraction until the end: 30 letters give 4500 / 1000 =
    // 4.
    return static_cast<int>(letters * MillisecondsPerLetter / 1000);
}

}  // namespace Vyn::WordConnect::Daily
