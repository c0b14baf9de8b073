/*
 * Checks level files and prints what it finds on stdout, one finding per line. Run first expands
 * all paths into a list of files, so a wrong path ends the command before any level is checked. A
 * single LevelChecker then takes the files in turn, because it remembers the opened libraries and
 * the folders already reported as having no word list. Problems and warnings are kept apart up to
 * the end, since only problems decide the exit status.
 */
#include "ValidateCommand.h"

#include "ArgumentParser.h"
#include "CommandLineError.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace Vyn::WordConnect::Author {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> LevelFilesOf(const std::vector<std::string>& paths)
{
    if (paths.empty())
        throw CommandLineError("expected level files or folders");
    // Duplicates are kept: a file named by itself and also found through its folder is checked and
    // counted twice.
    std::vector<fs::path> files;
    for (const fs::path path : paths) {
        // With an error_code both tests return false instead of throwing, so a path that can't be
        // examined ends in the last branch, which names it.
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

// Expects a tag other than Answer, which the caller filters out: whatever is neither missing nor
// Bonus is described as rejected.
std::string WhyNotAnAnswerWord(std::optional<WordList::Tag> tag)
{
    if (!tag)
        return "is not in the word list";
    if (*tag == WordList::Tag::Bonus)
        return "is a bonus word (B) of the word list, not an answer word (A)";
    return "is a rejected word (X) of the word list";
}

class LevelChecker {
public:
    struct Findings {
        std::vector<std::string> problems;
        std::vector<std::string> warnings;
    };

    Findings Check(const fs::path& file)
    {
        // The file name stands in until the level has loaded, so a failure to load 05.json is
        // reported under "05".
        std::string levelName = file.stem().string();
        try {
            AssetLibrary& library = LibraryFor(file);
            const auto level = library.LoadLevel(file);
            levelName = Engine::Text::ToUtf8(level->GameName());
            std::vector<std::string> problems;
            for (const LevelValidator::Problem& problem : LevelValidator::Problems(*level))
                problems.push_back(problem.Describe());
            return {Prefixed(file, levelName, std::move(problems)), Prefixed(file, levelName, AnswerWarnings(library, *level))};
        } catch (const AssetError& error) {
            // An AssetError counts as one problem of this level, and the run goes on with the next
            // file. Other exceptions leave Check and end the command.
            return {Prefixed(file, levelName, {error.SeenFrom(file.string())}), {}};
        }
    }

private:
    // Levels of one assets folder share its dictionaries and themes, as in the game.
    AssetLibrary& LibraryFor(const fs::path& file)
    {
        // The library made here only supplies the root. try_emplace builds a lasting one from that
        // root if the map has none yet and otherwise returns the existing one. References into a
        // std::map stay valid when more roots are added.
        const fs::path root = AssetLibrary::ForLevelFile(file).Root();
        return libraries_.try_emplace(root.string(), root).first->second;
    }

    // Answers should be common words: a level may still use another word, so this only warns. A
    // missing word list is said once per assets folder.
    std::vector<std::string> AnswerWarnings(AssetLibrary& library, const WordConnectConfigurationData& level)
    {
        const auto wordList = library.FindWordList();
        if (!wordList) {
            // insert reports false for a root that is already in the set, so three levels of one
            // folder without a word list give one warning, not three.
            if (!withoutWordList_.insert(library.Root().string()).second)
                return {};
            return {"warning: no word list (" + (library.Root() / WordList::RelativePath).string() + ") to check the answers with"};
        }
        std::vector<std::string> warnings;
        for (const WordVector& vector : level.WordVectors()) {
            const std::u16string& word = vector.WordHintPair->Word;
            const auto tag = wordList->TagOf(word);
            // An empty tag also compares unequal to Answer, so words missing from the list are
            // warned about too.
            if (tag != WordList::Tag::Answer)
                warnings.push_back("warning: answer \"" + Engine::Text::ToUtf8(word) + "\" " + WhyNotAnAnswerWord(tag));
        }
        return warnings;
    }

    static std::vector<std::string> Prefixed(const fs::path& file, const std::string& level, std::vector<std::string> problems)
    {
        for (std::string& problem : problems)
            problem = file.string() + ": " + level + ": " + problem;
        return problems;
    }

    std::map<std::string, AssetLibrary> libraries_;
    std::set<std::string> withoutWordList_;
};

}  // namespace

int ValidateCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {}, {});
    const std::vector<fs::path> files = LevelFilesOf(parser.Positionals());
    LevelChecker checker;
    size_t problemCount = 0;
    size_t warningCount = 0;
    for (const fs::path& file : files) {
        const LevelChecker::Findings findings = checker.Check(file);
        for (const std::string& line : findings.problems)
            std::cout << line << "\n";
        for (const std::string& line : findings.warnings)
            std::cout << line << "\n";
        problemCount += findings.problems.size();
        warningCount += findings.warnings.size();
    }
    // The warnings part appears only when there are some, as in "checked 3 levels: 0 problems, 2
    // warnings", which still exits with 0. Files that failed to load are included in the number
    // checked.
    std::cout << "checked " << files.size() << " levels: " << problemCount << " problems"
              << (warningCount > 0 ? ", " + std::to_string(warningCount) + " warnings" : "") << "\n";
    return problemCount == 0 ? 0 : 1;
}

}  // namespace Vyn::WordConnect::Author
