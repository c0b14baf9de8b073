#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/LevelChapter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vyn::WordConnect {

// Chapters/chapters.json: {"Chapters": [{"Name", "FirstLevel", "LastLevel", "ColorTheme"}]}, the
// chapters in play order (each level's palette is stored in its level file; the authoring script
// takes it from here). Problems throw AssetError.
class ChapterFile {
public:
    static std::vector<LevelChapter> Load(const std::filesystem::path& file);
    // The chapter name of each level 1 to levelCount (position n − 1); empty outside every chapter.
    static std::vector<std::string> NamesByLevel(const std::vector<LevelChapter>& chapters, int levelCount);
};

}  // namespace Vyn::WordConnect
