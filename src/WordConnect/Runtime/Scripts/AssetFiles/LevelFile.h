#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vyn::WordConnect {

class AssetLibrary;

// Levels/<name>.json: every field of a level configuration, its dictionary and colour theme by
// asset name, the stored word vectors and the letter grid last saved. Problems throw AssetError.
class LevelFile {
public:
    // Dictionary and theme come from `library`, so levels share them.
    static std::shared_ptr<WordConnectConfigurationData> Load(const std::filesystem::path& file, AssetLibrary& library);
    static std::string ToJson(const WordConnectConfigurationData& level);
    static void Save(const std::filesystem::path& file, const WordConnectConfigurationData& level);
};

}  // namespace Vyn::WordConnect
