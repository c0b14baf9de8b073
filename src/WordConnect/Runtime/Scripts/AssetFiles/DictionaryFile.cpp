/*
 * Converts between dictionary files and dictionaries of word and hint pairs. Loading checks each
 * word by itself as it is read, then looks for repeats over the whole list, and stops at the first
 * problem. Writing checks nothing, so words set by code meet these rules only when the file is
 * loaded again.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/DictionaryFile.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonWriter.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace Vyn::WordConnect {
namespace {

// The game compares the lower-cased spelled letters with the stored word, and the wheel only
// offers letters, so anything else could never be spelled.
std::optional<std::string> WordProblem(const std::u16string& word)
{
    // The first failing test decides the message. Emptiness is tested on its own because all_of is
    // true for an empty word.
    if (word.empty())
        return "is empty";
    if (!std::all_of(word.begin(), word.end(), Engine::Text::IsLetter))
        return "holds a character that is not a letter";
    if (Engine::Text::ToLower(word) != word)
        return "is not in lower case";
    // The wheel shows letters upper-cased and the spelled word is lower-cased again ("ſ" and "ß"
    // come back as "s" and "ss").
    if (Engine::Text::ToLower(Engine::Text::ToUpper(word)) != word)
        return "does not read back the same after upper-casing and lower-casing";
    // An accented letter can be one code unit or a base letter plus a combining mark. Words are
    // compared unit by unit, so only the composed normal form is let in.
    if (!Engine::Text::IsNfc(word))
        return "is not in Unicode NFC";
    return std::nullopt;
}

std::shared_ptr<WordHintPair> ReadPair(const AssetJsonReader& reader)
{
    reader.ExpectMembers({"Word", "Hint"});
    auto pair = std::make_shared<WordHintPair>();
    const AssetJsonReader word = reader.Member("Word");
    pair->Word = word.Text();
    if (const auto problem = WordProblem(pair->Word))
        word.Fail(*problem);
    pair->Hint = reader.TextOr("Hint", u"");
    return pair;
}

// Needs elements[i] to be the source of pairs[i], which holds because Load adds one pair per
// element in order. For the words "a", "b", "a" the third element fails and the message points to
// WordHintPairs[0].
void RejectRepeatedWords(const std::vector<AssetJsonReader>& elements, const WordHintDictionary& dictionary)
{
    std::unordered_map<std::u16string, size_t> firstAt;
    const auto& pairs = dictionary.WordHintPairs;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto [first, inserted] = firstAt.emplace(pairs[i]->Word, i);
        if (!inserted)
            elements[i].Member("Word").Fail("repeats the word of WordHintPairs[" + std::to_string(first->second) + "]");
    }
}

}  // namespace

std::shared_ptr<WordHintDictionary> DictionaryFile::Load(const std::filesystem::path& file)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    reader.ExpectMembers({"DictionaryName", "WordHintPairs"});
    auto dictionary = std::make_shared<WordHintDictionary>();
    dictionary->AssetName = file.stem().string();
    dictionary->DictionaryName = reader.TextOr("DictionaryName", u"");
    // A missing and an empty name are treated alike: "animals.json" is then called "animals".
    if (dictionary->DictionaryName.empty())
        dictionary->DictionaryName = Engine::Text::ToUtf16(dictionary->AssetName);
    // The readers are kept in a variable because the check for repeats needs them again to report
    // the failing element.
    const std::vector<AssetJsonReader> elements = reader.Member("WordHintPairs").Elements();
    for (const AssetJsonReader& element : elements)
        dictionary->WordHintPairs.push_back(ReadPair(element));
    RejectRepeatedWords(elements, *dictionary);
    return dictionary;
}

std::string DictionaryFile::ToJson(const WordHintDictionary& dictionary)
{
    // Starting from an explicit array makes an empty dictionary write [] and not null.
    AssetJsonWriter::Json pairs = AssetJsonWriter::Json::array();
    // The JSON library turns a braced list of pairs that each start with a string into an object,
    // so every entry becomes {"Word": ..., "Hint": ...}.
    for (const auto& pair : dictionary.WordHintPairs)
        pairs.push_back({{"Word", AssetJsonWriter::Text(pair->Word)}, {"Hint", AssetJsonWriter::Text(pair->Hint)}});
    AssetJsonWriter::Json document = AssetJsonWriter::Json::object();
    // The file keeps the order of these assignments. AssetName is not written, since loading takes
    // it from the file name.
    document["DictionaryName"] = AssetJsonWriter::Text(dictionary.DictionaryName);
    document["WordHintPairs"] = std::move(pairs);
    return AssetJsonWriter::Format(document);
}

void DictionaryFile::Save(const std::filesystem::path& file, const WordHintDictionary& dictionary)
{
    AssetJsonWriter::Save(file, ToJson(dictionary));
}

}  // namespace Vyn::WordConnect
