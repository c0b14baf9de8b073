/*
 * Checks the arguments and the date, loads the puzzle data from the assets folder and writes the
 * chosen JSON to standard output. Bad input throws before anything is loaded or printed.
 */
#include "DailyCommand.h"

#include "ArgumentParser.h"
#include "CommandLineError.h"
#include "Platform/FileSystem.h"
#include "WordConnect/Daily/DailyPuzzle.h"

#include <iostream>

namespace Vyn::WordConnect::Author {

int DailyCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {"--date", "--assets"}, {"--dictionary"});
    if (!parser.Positionals().empty())
        throw CommandLineError("daily takes no positional arguments (\"" + parser.Positionals().front() + "\")");
    const std::string& text = parser.Value("--date");
    const auto date = Daily::DailyDate::Parse(text);
    if (!date)
        throw CommandLineError("--date \"" + text + "\" is not a day YYYY-MM-DD");
    // The override must be set before AssetsPath() is read below; without the option the
    // platform's own path stands.
    if (parser.Has("--assets"))
        Platform::FileSystem::SetAssetsPath(parser.Value("--assets"));
    const auto puzzle = Daily::DailyPuzzle::Load(Platform::FileSystem::AssetsPath());
    std::cout << (parser.Flag("--dictionary") ? puzzle.DictionaryJson(*date) : puzzle.LevelJson(*date));
    return 0;
}

}  // namespace Vyn::WordConnect::Author
