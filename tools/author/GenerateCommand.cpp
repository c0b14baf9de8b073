/*
 * Loads a dictionary file, searches for a crossword layout and prints the result as JSON without
 * changing any file. The arguments become search options first, then the dictionary is loaded and
 * checked for words. The layout goes straight from the search into the JSON builder, and only the
 * finished text reaches standard output.
 */
#include "GenerateCommand.h"

#include "ArgumentParser.h"
#include "CommandLineError.h"
#include "LayoutSearch.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonWriter.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/DictionaryFile.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLayoutSearch.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <filesystem>
#include <iostream>

namespace Vyn::WordConnect::Author {
namespace {

using Json = AssetJsonWriter::Json;

// Each placed word is written with its hint, origin and direction; the cells it covers are not
// listed. Width and height come from the bounds of the whole layout.
Json LayoutJson(const WordHintDictionary& dictionary, const std::vector<WordVector>& layout)
{
    Json vectors = Json::array();
    for (const WordVector& vector : layout) {
        vectors.push_back({{"Word", AssetJsonWriter::Text(vector.WordHintPair->Word)},
                           {"Hint", AssetJsonWriter::Text(vector.WordHintPair->Hint)},
                           {"OriginPosition", {vector.OriginPosition.x, vector.OriginPosition.y}},
                           {"IsDown", vector.IsDown}});
    }
    Json excluded = Json::array();
    // Words that found no place are listed rather than treated as an error, so a partial layout
    // still prints and exits with 0.
    for (const auto& pair : CrosswordLayoutSearch::Excluded(dictionary, layout))
        excluded.push_back(AssetJsonWriter::Text(pair->Word));
    const auto bounds = CrosswordLetterGrid::BoundsOf(layout);
    Json document = Json::object();
    document["DictionaryName"] = AssetJsonWriter::Text(dictionary.DictionaryName);
    document["WordVectors"] = std::move(vectors);
    document["Excluded"] = std::move(excluded);
    document["Width"] = bounds.width;
    document["Height"] = bounds.height;
    return document;
}

}  // namespace

int GenerateCommand::Run(const std::vector<std::string>& arguments)
{
    const ArgumentParser parser(arguments, {"--dictionary", "--seed", "--best-of"}, {"--debug"});
    if (!parser.Positionals().empty())
        throw CommandLineError("unexpected argument " + parser.Positionals().front());
    // Options are read before the file, so a bad --seed or --best-of is reported without loading
    // the dictionary.
    const LayoutSearchOptions options = LayoutSearchOptions::FromArguments(parser);
    const std::filesystem::path file = parser.Value("--dictionary");
    const auto dictionary = DictionaryFile::Load(file);
    if (dictionary->WordHintPairs.empty())
        throw CommandLineError(file.string() + ": WordHintPairs: the dictionary has no words");
    // The whole text is built before the stream receives it, so an exception in the search leaves
    // standard output empty.
    std::cout << AssetJsonWriter::Format(LayoutJson(*dictionary, LayoutSearch::Best(*dictionary, options)));
    return 0;
}

}  // namespace Vyn::WordConnect::Author
