#pragma once

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"

#include <memory>

namespace Vyn::WordConnect::Bench {

// Eight words that share one small wheel, as a level's dictionary does.
inline WordHintDictionary EightWords()
{
    WordHintDictionary dictionary;
    for (const char* word : {"thanh", "nhanh", "hanh", "anh", "tranh", "thang", "hang", "nhat"})
        dictionary.WordHintPairs.push_back(std::make_shared<WordHintPair>(WordHintPair{Engine::Text::ToUtf16(word), u""}));
    return dictionary;
}

}  // namespace Vyn::WordConnect::Bench
