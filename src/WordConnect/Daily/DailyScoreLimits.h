#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

namespace Vyn::WordConnect::Daily {

// What a result of a daily level can honestly be, for the account server to refuse the rest.
class DailyScoreLimits {
public:
    // The fastest plausible spelling of one answer letter: a drag from letter to letter on the
    // wheel takes a player longer than this.
    static constexpr int MillisecondsPerLetter = 150;

    // The highest display score the game's scoring gives for the level: every word, one unbroken
    // streak and the full time bonus.
    static int MaxScore(const WordConnectConfigurationData& level);
    // The least whole seconds in which every answer can be spelled: MillisecondsPerLetter for
    // each letter of every answer, rounded down as the game rounds its play time.
    static int MinimumSeconds(const WordConnectConfigurationData& level);
};

}  // namespace Vyn::WordConnect::Daily
