#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordHintPair.h"

#include <memory>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// The words of a level in authoring order (an asset; its file is Dictionaries/<AssetName>.json).
// Word vectors of a level share these pair objects.
struct WordHintDictionary {
    std::string AssetName;
    std::u16string DictionaryName;
    std::vector<std::shared_ptr<WordHintPair>> WordHintPairs;
};

}  // namespace Vyn::WordConnect
