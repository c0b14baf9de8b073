/*
 * Turns the state of a finished level into its score lines. Of takes word and streak points from
 * the state, derives the time bonus from the level, and clamps the sum and the maximum to 32 bits;
 * FinalScore then divides the two.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/LevelScore.h"

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vyn::WordConnect {
namespace {

// Levels that pass validation never come near the limits; a level made in code might.
int32_t Saturated(int64_t points)
{
    return static_cast<int32_t>(std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

LevelScore LevelScore::Of(const WordConnectState& state, const WordConnectConfigurationData& level, float seconds)
{
    LevelScore score;
    score.wordPoints = state.CurrentScore;
    score.streakBonus = state.CurrentStreakBonusScore;
    score.timeBonus = TruncatedPoints(level.CalculatePoints(seconds));
    // The first operand is widened so that the whole sum runs in 64 bits and is clamped only at
    // the end.
    score.total = Saturated(int64_t(score.wordPoints) + score.streakBonus + score.timeBonus);
    score.maximum = Saturated(level.MaximumScore(static_cast<int64_t>(state.WordsInCrossword.size())));
    return score;
}

int32_t LevelScore::Maximum(const WordConnectConfigurationData& level)
{
    return Saturated(level.MaximumScore(static_cast<int64_t>(level.WordVectors().size())));
}

float LevelScore::FinalScore() const
{
    // 0 / 0 would be NaN, which the progress store refuses, losing the completion.
    return maximum > 0 ? static_cast<float>(total) / static_cast<float>(maximum) : 1.0f;
}

int32_t LevelScore::TruncatedPoints(float points)
{
    // The range is tested before the cast, because casting an unrepresentable float is undefined.
    // 12.9 gives 12 and -12.9 gives -12; -2^31 itself still fits, 2^31 does not.
    constexpr float limit = 2147483648.0f;  // 2^31
    if (!std::isfinite(points) || points >= limit || points < -limit)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(points);
}

}  // namespace Vyn::WordConnect
