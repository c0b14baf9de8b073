#pragma once

#include "Engine/Core/RandomGenerator.h"
#include "WordConnect/Daily/DailyDate.h"
#include "WordConnect/Daily/DailyWordPool.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect::Daily {

// Makes the level of one day's answers as the shipped levels are made: hint counts and expected
// time by the size of the level, the default scoring and time-bonus curve, and the best of
// LayoutRuns layouts stored with its letter grid.
class DailyLevelBuilder {
public:
    static constexpr uint32_t LayoutRuns = 50;

    // Null when the layout leaves a word out or the level validator finds a problem.
    static std::shared_ptr<WordConnectConfigurationData> Build(DailyDate date, const std::vector<const DailyWordPool::Word*>& answers,
                                                               Engine::RandomGenerator& random);
    // "daily-YYYY-MM-DD", the name of the day's dictionary.
    static std::string DictionaryName(DailyDate date);
};

}  // namespace Vyn::WordConnect::Daily
