// A level file as the game and the authoring tool load it: any text is either refused with an
// AssetError or loads into a level whose letter grid can be built, which the level validator can
// check (a level it accepts has a wheel the screen lays out and a maximum score the 32-bit score
// holds), and whose file, written back, loads into the same file again. Dictionaries and themes
// are the real ones.
#include "FuzzRequire.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Vyn::WordConnect;

namespace {

// A throw-away assets folder: its own Levels/ for the input, the real Dictionaries/ and Themes/.
class FuzzAssets {
public:
    FuzzAssets()
    {
        const std::filesystem::path source = std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets";
        std::string pattern = (std::filesystem::temp_directory_path() / "wordconnect-fuzz-level-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        std::filesystem::create_directory(root_ / "Levels");
        std::filesystem::create_directory_symlink(source / "Dictionaries", root_ / "Dictionaries");
        std::filesystem::create_directory_symlink(source / "Themes", root_ / "Themes");
        library_ = std::make_unique<AssetLibrary>(root_);
    }

    ~FuzzAssets()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);  // the links go, not what they point at
    }

    std::shared_ptr<WordConnectConfigurationData> Load(const std::string& text)
    {
        const std::filesystem::path file = root_ / "Levels" / "fuzz.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return library_->LoadLevel(file);
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<AssetLibrary> library_;
};

FuzzAssets& Assets()
{
    static FuzzAssets assets;
    return assets;
}

void CheckLoaded(const WordConnectConfigurationData& level)
{
    const WordConnectLayout layout = level.ReturnLayout();
    const CrosswordLetterGrid::Bounds bounds = CrosswordLetterGrid::BoundsOf(*layout.WordVectors());
    const LetterGrid letters = CrosswordLetterGrid::Build(*layout.WordVectors());
    FuzzRequire(CrosswordLetterGrid::Flatten(letters).size() == static_cast<size_t>(bounds.width) * bounds.height,
                "the grid covers the bounding box of the words");

    if (LevelValidator::Problems(level).empty()) {
        std::vector<std::u16string> words;
        for (const WordVector& vector : level.WordVectors())
            words.push_back(vector.WordHintPair->Word);
        FuzzRequire(WordConnectManager::GetAllLettersFromWords(words).size() <= static_cast<size_t>(LetterWheelLayout::MaxLetters()),
                    "an accepted level's wheel fits the screen");
        FuzzRequire(level.MaximumScore(static_cast<int64_t>(words.size())) <= LevelValidator::MaxScore,
                    "an accepted level's points fit the score");
    }

    const std::string written = LevelFile::ToJson(level);
    FuzzRequire(LevelFile::ToJson(*Assets().Load(written)) == written, "a written level reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::shared_ptr<WordConnectConfigurationData> level;
    try {
        level = Assets().Load(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const AssetError&) {
        return 0;
    }
    CheckLoaded(*level);
    return 0;
}
