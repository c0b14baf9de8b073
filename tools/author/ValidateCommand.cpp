#include "ValidateCommand.h"

#include "ArgumentParser.h"
#include "CommandLineError.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetError.h"
#include "WordConnect/Runtime/Scripts/DataScripts/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"

#include <filesystem>
#include <iostream>
#include <map>

namespace Vyn::WordConnect::Author {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> LevelFilesOf(const std::vector<std::string>& paths)
{
    if (paths.empty())
        throw CommandLineError("expected level files or folders");
    std::vector<fs::path> files;
    for (const fs::path path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            const auto inFolder = AssetLibrary::JsonFilesIn(path);
            if (inFolder.empty())
                throw CommandLineError(path.string() + ": no level files (*.json) in this folder");
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else if (fs::is_regular_file(path, error)) {
            files.push_back(path);
        } else {
            throw CommandLineError(path.string() + ": no such file or folder");
        }
    }
    return files;
}

class LevelChecker {
public:
    std::vector<std::string> Check(const fs::path& file)
    {
        std::string levelName = file.stem().string();
        try {
            const auto level = LibraryFor(file).LoadLevel(file);
            levelName = Engine::Text::ToUtf8(level->GameName());
            std::vector<std::string> problems;
            for (const LevelValidator::Problem& problem : LevelValidator::Problems(*level))
                problems.push_back(problem.Describe());
            return Prefixed(file, levelName, std::move(problems));
        } catch (const AssetError& error) {
            return Prefixed(file, levelName, {error.SeenFrom(file.string())});
        }
    }

private:
    // Levels of one assets folder share its dictionaries and themes, as in the game.
    AssetLibrary& LibraryFor(const fs::path& file)
    {
        const fs::path root = AssetLibrary::ForLevelFile(file).Root();
        return libraries_.try_emplace(root.string(), root).first->second;
    }

    static std::vector<std::string> Prefixed(const fs::path& file, const std::string& level, std::vector<std::string> problems)
    {
        for (std::string& problem : problems)
            problem = file.string() + ": " + level + ": " + problem;
        return problems;
    }

    std::map<std::string, AssetLibrary> libraries_;
};

}  // namespace

int ValidateCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {}, {});
    const std::vector<fs::path> files = LevelFilesOf(parser.Positionals());
    LevelChecker checker;
    size_t problemCount = 0;
    for (const fs::path& file : files) {
        for (const std::string& problem : checker.Check(file)) {
            std::cout << problem << "\n";
            ++problemCount;
        }
    }
    std::cout << "checked " << files.size() << " levels: " << problemCount << " problems\n";
    return problemCount == 0 ? 0 : 1;
}

}  // namespace Vyn::WordConnect::Author
