/*
 * Finds levels, dictionaries and themes under one root folder and loads them. Dictionaries and
 * themes pass through FindCached, so repeated requests for a name share one object, while levels
 * are read again on each call. LoadLevel hands the library itself to LevelFile and lets errors
 * through; the playable variants log an AssetError and give null instead.
 */
#include "WordConnect/Runtime/Scripts/DataScripts/AssetLibrary.h"

#include "Engine/Core/Log.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetError.h"
#include "WordConnect/Runtime/Scripts/DataScripts/DictionaryFile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelFile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/ThemeFile.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

// A missing file gives null and is not remembered, so a file added later is still found. If the
// loader throws, nothing is cached either. Once loaded, a name keeps its object and later changes
// on disk go unseen.
template <class Asset, class Loader>
std::shared_ptr<Asset> FindCached(std::map<std::string, std::shared_ptr<Asset>>& cache, const std::filesystem::path& file,
                                  const std::string& name, Loader load)
{
    if (const auto cached = cache.find(name); cached != cache.end())
        return cached->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    auto asset = load(file);
    cache.emplace(name, asset);
    return asset;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

AssetLibrary AssetLibrary::ForLevelFile(const std::filesystem::path& levelFile)
{
    // Goes up two folders: root/Levels/x.json gives root.
    return AssetLibrary(levelFile.parent_path().parent_path());
}

std::vector<std::filesystem::path> AssetLibrary::LevelFiles() const { return JsonFilesIn(root_ / "Levels"); }

std::shared_ptr<WordConnectConfigurationData> AssetLibrary::LoadLevel(const std::filesystem::path& levelFile)
{
    return LevelFile::Load(levelFile, *this);
}

std::shared_ptr<WordConnectConfigurationData> AssetLibrary::LoadPlayableLevel(const std::filesystem::path& levelFile)
{
    try {
        auto level = LoadLevel(levelFile);
        if (level->WordVectors().empty())
            throw AssetError(levelFile.string(), "WordVectors", "no crossword layout is stored");
        return level;
    } catch (const AssetError& error) {
        Engine::Log::Error("Level refused: " + std::string(error.what()));
        return nullptr;
    }
}

std::vector<std::shared_ptr<WordConnectConfigurationData>> AssetLibrary::LoadPlayableLevels()
{
    // A refused level stays in the list as null, so positions keep matching the file order.
    std::vector<std::shared_ptr<WordConnectConfigurationData>> levels;
    for (const std::filesystem::path& file : LevelFiles())
        levels.push_back(LoadPlayableLevel(file));
    return levels;
}

std::shared_ptr<WordHintDictionary> AssetLibrary::FindDictionary(const std::string& name)
{
    return FindCached(dictionaries_, root_ / "Dictionaries" / (name + ".json"), name, DictionaryFile::Load);
}

std::shared_ptr<ColorTheme> AssetLibrary::FindTheme(const std::string& name)
{
    return FindCached(themes_, root_ / "Themes" / (name + ".json"), name, ThemeFile::Load);
}

bool AssetLibrary::IsAssetName(std::string_view name)
{
    // The length 3 is given because the set ends in a NUL, which a plain C string would drop.
    // "a/b" and ".." are refused, "a..b" is accepted.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<std::filesystem::path> AssetLibrary::JsonFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code overload a missing folder gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Vyn::WordConnect
