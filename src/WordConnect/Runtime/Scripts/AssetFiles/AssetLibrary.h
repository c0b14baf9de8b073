#pragma once

#include "WordConnect/Runtime/Scripts/ColorTheme.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelChapter.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectConfigurationData.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintDictionary.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordList.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vyn::WordConnect {

// The asset files of one assets folder (Levels/, Dictionaries/, Themes/, Chapters/). Dictionaries
// and themes are loaded once and shared by the levels that name them.
class AssetLibrary {
public:
    explicit AssetLibrary(std::filesystem::path root);
    // The library of the assets folder a level file lies in (the parent of its Levels folder).
    static AssetLibrary ForLevelFile(const std::filesystem::path& levelFile);

    const std::filesystem::path& Root() const { return root_; }
    // Levels/*.json in file-name order.
    std::vector<std::filesystem::path> LevelFiles() const;
    // The level a level file's name numbers: "level-07.json" is level 7; none for other names.
    static std::optional<int> LevelNumberOf(const std::filesystem::path& levelFile);

    // Throws AssetError naming the file, the field and what is wrong.
    std::shared_ptr<WordConnectConfigurationData> LoadLevel(const std::filesystem::path& levelFile);
    // For the game: a level that does not load, or that the level validator finds a problem in, is
    // logged and refused (null).
    std::shared_ptr<WordConnectConfigurationData> LoadPlayableLevel(const std::filesystem::path& levelFile);
    // Levels 1 to `levelCount` by the numbers of their files, level n at position n − 1; null where
    // no file numbers the level or its file was refused (each logged), so no level takes another's
    // place.
    std::vector<std::shared_ptr<WordConnectConfigurationData>> LoadPlayableLevels(int levelCount);

    // Chapters/chapters.json; none without the file, and none (logged) when it does not read.
    std::vector<LevelChapter> LoadChapters() const;

    // Null when there is no such file; a malformed file throws AssetError.
    std::shared_ptr<WordHintDictionary> FindDictionary(const std::string& name);
    std::shared_ptr<ColorTheme> FindTheme(const std::string& name);
    // Words/vi-words.json, loaded on first use; null when there is none, AssetError when malformed.
    std::shared_ptr<const WordList> FindWordList();

    // A name that stays inside its folder: no separators, not "." or "..".
    static bool IsAssetName(std::string_view name);
    static std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<WordHintDictionary>> dictionaries_;
    std::map<std::string, std::shared_ptr<ColorTheme>> themes_;
    std::shared_ptr<const WordList> wordList_;
};

}  // namespace Vyn::WordConnect
