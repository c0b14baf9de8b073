#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vyn::WordConnect {

// Dictionaries/<name>.json: {"DictionaryName": ..., "WordHintPairs": [{"Word": ..., "Hint": ...}]}.
// Every word is a lower-case NFC run of letters and appears once. Problems throw AssetError.
class DictionaryFile {
public:
    static std::shared_ptr<WordHintDictionary> Load(const std::filesystem::path& file);
    static std::string ToJson(const WordHintDictionary& dictionary);
    static void Save(const std::filesystem::path& file, const WordHintDictionary& dictionary);
};

}  // namespace Vyn::WordConnect
