/*
 * Generates a new layout for an existing level and writes it back into the same file. The level
 * and its dictionary are loaded through the asset library, the search places the words, and the
 * letter grid is built from that placement so that both are stored together. A one-line summary is
 * printed at the end.
 */
#include "LayoutCommand.h"

#include "ArgumentParser.h"
#include "CommandLineError.h"
#include "Engine/Core/Text.h"
#include "LayoutSearch.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLayoutSearch.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <filesystem>
#include <iostream>

namespace Vyn::WordConnect::Author {
namespace {

std::string Summary(const std::filesystem::path& file, const WordHintDictionary& dictionary, const std::vector<WordVector>& layout,
                    const LetterGrid& grid)
{
    std::string text = file.string() + ": placed " + std::to_string(layout.size()) + " of "
        + std::to_string(dictionary.WordHintPairs.size()) + " words in a " + std::to_string(grid.Width()) + " x "
        + std::to_string(grid.Height()) + " grid";
    const auto excluded = CrosswordLayoutSearch::Excluded(dictionary, layout);
    // The first excluded word brings the label and later ones a comma, as in "; excluded: ONE,
    // TWO"; with none left out, nothing is added.
    for (size_t i = 0; i < excluded.size(); ++i)
        text += (i == 0 ? "; excluded: " : ", ") + Engine::Text::ToUtf8(excluded[i]->Word);
    return text;
}

}  // namespace

int LayoutCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {"--seed", "--best-of"}, {"--debug"});
    const std::filesystem::path file = parser.SinglePositional("level file");
    // Bad options throw here, before the level is loaded and long before it is overwritten.
    const LayoutSearchOptions options = LayoutSearchOptions::FromArguments(parser);
    AssetLibrary library = AssetLibrary::ForLevelFile(file);
    const auto level = library.LoadLevel(file);
    const WordHintDictionary& dictionary = *level->DictionaryAsset();
    if (dictionary.WordHintPairs.empty())
        throw CommandLineError(file.string() + ": Dictionary: dictionary " + dictionary.AssetName + " has no words");

    std::vector<WordVector> layout = LayoutSearch::Best(dictionary, options);
    auto grid = std::make_shared<LetterGrid>(CrosswordLetterGrid::Build(layout));
    // The grid and the summary both read `layout`, so they must be made before it is moved into
    // the level below.
    const std::string summary = Summary(file, dictionary, layout, *grid);
    level->SetWordVectors(std::move(layout));
    level->SetCrosswordLetters(std::move(grid));
    LevelFile::Save(file, *level);
    // Printed after the save, so the line does not appear if saving throws.
    std::cout << summary << "\n";
    return 0;
}

}  // namespace Vyn::WordConnect::Author
