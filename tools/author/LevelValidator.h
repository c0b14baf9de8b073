#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <string>
#include <vector>

namespace Vyn::WordConnect::Author {

// What keeps a loaded level from being played as authored: words not placed exactly once,
// crossings that disagree, words that touch, a wheel of fewer than two letters, no time bonus
// curve or expected time, a stored letter grid that no longer matches the word vectors.
class LevelValidator {
public:
    static std::vector<std::string> Problems(const WordConnectConfigurationData& level);
};

}  // namespace Vyn::WordConnect::Author
