/*
 * Finds asset files under one root folder, hands them to the loader for their format and keeps the
 * parts that levels share. Loading a level passes the library itself to the level loader, which
 * comes back through the lookups by name, so levels that name the same dictionary or theme hold
 * the same object. The caches fill on first use and keep their entries for the library's life, so
 * a file edited later is not read again. Load errors travel up as AssetError until the
 * playable-level and chapter functions turn them into log lines and a null or empty result.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"

#include "Engine/Core/Log.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ChapterFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/DictionaryFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ThemeFile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"

#include <algorithm>
#include <charconv>

namespace Vyn::WordConnect {
namespace {

// The cache is keyed by the bare name, not the path, so each cache must serve one folder. The
// entry is added only after a load succeeds: a missing or malformed file leaves no trace and is
// tried again on the next call. The name goes into the path unchecked, so callers check it with
// IsAssetName first, as the level loader does.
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

constexpr std::string_view levelPrefix = "level-";

void Refuse(const std::filesystem::path& levelFile, const std::string& problem)
{
    Engine::Log::Error("Level refused: " + levelFile.string() + ": " + problem);
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

AssetLibrary AssetLibrary::ForLevelFile(const std::filesystem::path& levelFile)
{
    // Works on the text of the path alone: "assets/Levels/level-07.json" gives the root "assets",
    // and a bare file name gives an empty root, which means the current directory.
    return AssetLibrary(levelFile.parent_path().parent_path());
}

std::vector<std::filesystem::path> AssetLibrary::LevelFiles() const { return JsonFilesIn(root_ / "Levels"); }

std::shared_ptr<WordConnectConfigurationData> AssetLibrary::LoadLevel(const std::filesystem::path& levelFile)
{
    auto level = LevelFile::Load(levelFile, *this);
    // The number comes from the file name, not from the JSON. 0 marks a level whose name numbers
    // none, and cannot clash because real numbers start at 1.
    level->SetLevelNumber(LevelNumberOf(levelFile).value_or(0));
    return level;
}

std::optional<int> AssetLibrary::LevelNumberOf(const std::filesystem::path& levelFile)
{
    const std::string stem = levelFile.stem().string();
    if (levelFile.extension() != ".json" || !stem.starts_with(levelPrefix) || stem.size() == levelPrefix.size())
        return std::nullopt;
    int number = 0;
    const char* end = stem.data() + stem.size();
    const auto [stop, error] = std::from_chars(stem.data() + levelPrefix.size(), end, number);
    // The digits must run to the end of the stem: "level-7b" stops early, "level-0" and "level--3"
    // are below 1, and a number too large for int sets the error. Leading zeros pass, so "level-7"
    // and "level-07" both number level 7.
    if (error != std::errc() || stop != end || number < 1)
        return std::nullopt;
    return number;
}

std::shared_ptr<WordConnectConfigurationData> AssetLibrary::LoadPlayableLevel(const std::filesystem::path& levelFile)
{
    std::shared_ptr<WordConnectConfigurationData> level;
    try {
        level = LoadLevel(levelFile);
    } catch (const AssetError& error) {
        Refuse(levelFile, error.SeenFrom(levelFile.string()));
        return nullptr;
    }
    // All problems are collected and logged before the level is refused, so one run shows
    // everything the validator finds.
    const std::vector<LevelValidator::Problem> problems = LevelValidator::Problems(*level);
    for (const LevelValidator::Problem& problem : problems)
        Refuse(levelFile, problem.Describe());
    return problems.empty() ? level : nullptr;
}

std::vector<std::shared_ptr<WordConnectConfigurationData>> AssetLibrary::LoadPlayableLevels(int levelCount)
{
    // A negative count is raised to 0 first, since casting it to size_t would ask for an enormous
    // vector. Both vectors share one index, level number minus 1.
    std::vector<std::shared_ptr<WordConnectConfigurationData>> levels(static_cast<size_t>(std::max(levelCount, 0)));
    std::vector<std::filesystem::path> numberedBy(levels.size());
    for (const std::filesystem::path& file : LevelFiles()) {
        const std::optional<int> number = LevelNumberOf(file);
        if (!number || *number > levelCount) {
            Engine::Log::Warning("Level file ignored: " + file.string() + ": its name does not number one of levels 1 to " +
                                 std::to_string(levelCount) + " (level-NN.json)");
            continue;
        }
        std::filesystem::path& owner = numberedBy[static_cast<size_t>(*number - 1)];
        if (!owner.empty()) {
            Refuse(file, "level " + std::to_string(*number) + " comes from " + owner.string() + " already");
            continue;
        }
        // The number is claimed before loading, so a refused file still holds its place: a second
        // file with that number is turned away, and the loop below does not report the level as
        // having no file. With "level-07.json" and "level-7.json" the first wins, as it sorts
        // first.
        owner = file;
        levels[static_cast<size_t>(*number - 1)] = LoadPlayableLevel(file);
    }
    for (size_t i = 0; i < numberedBy.size(); ++i) {
        if (numberedBy[i].empty())
            Engine::Log::Error("Level " + std::to_string(i + 1) + " is unavailable: no file in " + (root_ / "Levels").string() +
                               " numbers it");
    }
    return levels;
}

std::vector<LevelChapter> AssetLibrary::LoadChapters() const
{
    const std::filesystem::path file = root_ / "Chapters" / "chapters.json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {};
    try {
        return ChapterFile::Load(file);
    } catch (const AssetError& problem) {
        Engine::Log::Error(std::string("Chapters ignored: ") + problem.what());
        return {};
    }
}

std::shared_ptr<WordHintDictionary> AssetLibrary::FindDictionary(const std::string& name)
{
    return FindCached(dictionaries_, root_ / "Dictionaries" / (name + ".json"), name, DictionaryFile::Load);
}

std::shared_ptr<const WordList> AssetLibrary::FindWordList()
{
    // Only a loaded list is remembered; while there is no file, each call looks on the disk again.
    if (!wordList_) {
        std::error_code error;
        const std::filesystem::path file = root_ / WordList::RelativePath;
        if (!std::filesystem::is_regular_file(file, error))
            return nullptr;
        wordList_ = WordList::Load(file);
    }
    return wordList_;
}

std::shared_ptr<ColorTheme> AssetLibrary::FindTheme(const std::string& name)
{
    return FindCached(themes_, root_ / "Themes" / (name + ".json"), name, ThemeFile::Load);
}

bool AssetLibrary::IsAssetName(std::string_view name)
{
    // The length 3 is given because the set of characters includes a NUL, where a view built from
    // the literal alone would end.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<std::filesystem::path> AssetLibrary::JsonFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields the end iterator, so the result
    // is an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the results repeatable, including which of two
    // files with one number wins. The order is by text, so "level-10.json" comes before
    // "level-2.json".
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Vyn::WordConnect
