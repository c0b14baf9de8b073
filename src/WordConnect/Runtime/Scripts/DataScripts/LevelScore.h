#pragma once

#include <cstdint>

namespace Vyn::WordConnect {

class WordConnectConfigurationData;
class WordConnectState;

// The points of a level as it finishes, in the lines the results panel shows: words, streak bonus
// and time bonus, their sum and the most the level could have given. The controller computes it
// once, so the panel's lines always add up to the total it shows and the result reports.
struct LevelScore {
    int32_t wordPoints = 0;
    int32_t streakBonus = 0;
    int32_t timeBonus = 0;
    int32_t total = 0;
    int32_t maximum = 0;

    // `seconds` is the play time as the timer measured it, fractions included.
    static LevelScore Of(const WordConnectState& state, const WordConnectConfigurationData& level, float seconds);
    // The most the level's stored layout can give: every word, one unbroken streak, the full time
    // bonus.
    static int32_t Maximum(const WordConnectConfigurationData& level);
    // The total's share of the maximum; a level that awards no points at all counts as fully solved.
    float FinalScore() const;
    // Whole points, truncated toward zero; an infinite or unrepresentable value is the smallest int.
    static int32_t TruncatedPoints(float points);

    bool operator==(const LevelScore&) const = default;
};

}  // namespace Vyn::WordConnect
