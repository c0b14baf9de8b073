/*
 * Converts between level files and level configurations. Loading reads the members one by one,
 * gets the dictionary and theme from the library by name, and throws at the first problem. The
 * dictionary must be in place before the word vectors are read, because they look their words up
 * in it and hold its pair objects. Writing goes the other way and stores names and words in place
 * of the shared objects, so changes to a hint or a colour have to be saved through the dictionary
 * or theme file.
 */
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonReader.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetJsonWriter.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace Vyn::WordConnect {
namespace {

using Json = AssetJsonWriter::Json;

// The name becomes part of a file path, so it is checked before the library joins it to a folder:
// "../x" fails here because of its slash.
std::string AssetNameOf(const AssetJsonReader& reference)
{
    const std::string name = Engine::Text::ToUtf8(reference.Text());
    if (!AssetLibrary::IsAssetName(name))
        reference.Fail("\"" + name + "\" is not a plain asset name");
    return name;
}

std::shared_ptr<WordHintDictionary> ReadDictionary(const AssetJsonReader& reader, AssetLibrary& library)
{
    const AssetJsonReader reference = reader.Member("Dictionary");
    const std::string name = AssetNameOf(reference);
    auto dictionary = library.FindDictionary(name);
    // The lookup gives null only for a missing file, and this reports it at the level's own field.
    // A malformed dictionary throws from its own loader instead.
    if (!dictionary)
        reference.Fail("no dictionary file Dictionaries/" + name + ".json");
    return dictionary;
}

std::shared_ptr<ColorTheme> ReadTheme(const AssetJsonReader& reader, AssetLibrary& library)
{
    // A level may go without a theme and then gets null, but a theme that is named must exist.
    if (!reader.Has("ColorTheme"))
        return nullptr;
    const AssetJsonReader reference = reader.Member("ColorTheme");
    const std::string name = AssetNameOf(reference);
    auto theme = library.FindTheme(name);
    if (!theme)
        reference.Fail("no theme file Themes/" + name + ".json");
    return theme;
}

Engine::AnimationCurve ReadCurve(const AssetJsonReader& reader)
{
    Engine::AnimationCurve curve;
    // Without the member the curve has no keys. ToJson leaves out an empty curve, so the two match
    // on a round trip.
    if (!reader.Has("CompletionPointTimeCurve"))
        return curve;
    const AssetJsonReader curveReader = reader.Member("CompletionPointTimeCurve");
    curveReader.ExpectMembers({"Keys"});
    for (const AssetJsonReader& key : curveReader.Member("Keys").Elements()) {
        key.ExpectMembers({"Time", "Value", "InTangent", "OutTangent"});
        // Time and Value have no fallback; a tangent left out counts as 0, which is flat.
        curve.AddKey({key.Member("Time").Float(), key.Member("Value").Float(), key.FloatOr("InTangent", 0.0f),
                      key.FloatOr("OutTangent", 0.0f)});
    }
    return curve;
}

// Far beyond any layout a screen can show, and small enough that the letter grid over the
// bounding box of a level's words can always be built.
constexpr int32_t coordinateLimit = 1000;

GridPosition ReadPosition(const AssetJsonReader& reader)
{
    const std::vector<AssetJsonReader> coordinates = reader.Elements();
    if (coordinates.size() != 2)
        reader.Fail("must be [x, y]");
    const GridPosition position(coordinates[0].Int(), coordinates[1].Int());
    // The limit is inclusive and applies to each axis, so origins span at most 2001 cells each
    // way, from -1000 to 1000. It bounds only the origin; the word's letters may run past it.
    if (std::abs(position.x) > coordinateLimit || std::abs(position.y) > coordinateLimit)
        reader.Fail("lies farther than " + std::to_string(coordinateLimit) + " cells from the origin");
    return position;
}

using PairsByWord = std::unordered_map<std::u16string, std::shared_ptr<WordHintPair>>;

// Returns the dictionary's own pair, not a copy, so a placed word and the dictionary share one
// Word and Hint.
std::shared_ptr<WordHintPair> PairOf(const AssetJsonReader& word, const PairsByWord& pairs, const WordHintDictionary& dictionary)
{
    const std::u16string text = word.Text();
    const auto match = pairs.find(text);
    if (match == pairs.end())
        word.Fail("\"" + Engine::Text::ToUtf8(text) + "\" is not a word of dictionary " + dictionary.AssetName);
    return match->second;
}

std::vector<WordVector> ReadWordVectors(const AssetJsonReader& reader, const WordHintDictionary& dictionary)
{
    std::vector<WordVector> vectors;
    if (!reader.Has("WordVectors"))
        return vectors;
    // Built once per level, so placing a word costs a hash lookup and not a scan of the
    // dictionary. Emplace would keep the first of two equal words, but DictionaryFile::Load has
    // already rejected repeats.
    PairsByWord pairs;
    for (const auto& pair : dictionary.WordHintPairs)
        pairs.emplace(pair->Word, pair);
    for (const AssetJsonReader& element : reader.Member("WordVectors").Elements()) {
        element.ExpectMembers({"Word", "OriginPosition", "IsDown"});
        vectors.emplace_back(PairOf(element.Member("Word"), pairs, dictionary), ReadPosition(element.Member("OriginPosition")),
                             element.Member("IsDown").Bool());
    }
    return vectors;
}

std::vector<std::u16string> ReadFlattenedLetters(const AssetJsonReader& reader, int32_t gridWidth)
{
    std::vector<std::u16string> cells;
    if (!reader.Has("FlattenedLetterLayout"))
        return cells;
    const AssetJsonReader layout = reader.Member("FlattenedLetterLayout");
    for (const AssetJsonReader& cell : layout.Elements()) {
        cells.push_back(cell.Text());
        // The size counts UTF-16 units, so an empty string fails, and so does a character that
        // needs two units.
        if (cells.back().size() != 1)
            cell.Fail("must be one character");
    }
    // The order of the tests matters: a negative width is caught before the cast to size_t, and a
    // width of 0 is handled before the remainder, which would divide by zero. With width 4, 12
    // cells pass as three rows and 10 fail with 2 left over; with width 0 only an empty list
    // passes.
    if (gridWidth < 0 || (gridWidth == 0 ? !cells.empty() : cells.size() % static_cast<size_t>(gridWidth) != 0))
        layout.Fail("does not fill whole rows of GridWidth " + std::to_string(gridWidth) + " cells");
    return cells;
}

Json CurveJson(const Engine::AnimationCurve& curve)
{
    Json keys = Json::array();
    for (const Engine::Keyframe& key : curve.keys()) {
        // Floats go through Number because storing them directly would widen them to double and
        // print 0.1f as 0.10000000149011612. Both tangents are written even when 0.
        keys.push_back({{"Time", AssetJsonWriter::Number(key.time)}, {"Value", AssetJsonWriter::Number(key.value)},
                        {"InTangent", AssetJsonWriter::Number(key.inTangent)},
                        {"OutTangent", AssetJsonWriter::Number(key.outTangent)}});
    }
    return {{"Keys", std::move(keys)}};
}

Json WordVectorsJson(const std::vector<WordVector>& vectors)
{
    Json list = Json::array();
    for (const WordVector& vector : vectors) {
        // Only the word is stored, as the key for finding the pair again, so every vector must
        // hold a pair. The inner braces around x and y become an array and not an object, because
        // their first value is not a string.
        list.push_back({{"Word", AssetJsonWriter::Text(vector.WordHintPair->Word)},
                        {"OriginPosition", {vector.OriginPosition.x, vector.OriginPosition.y}},
                        {"IsDown", vector.IsDown}});
    }
    return list;
}

Json FlattenedJson(const std::vector<std::u16string>& cells)
{
    Json list = Json::array();
    for (const std::u16string& cell : cells)
        list.push_back(AssetJsonWriter::Text(cell));
    return list;
}

}  // namespace

std::shared_ptr<WordConnectConfigurationData> LevelFile::Load(const std::filesystem::path& file, AssetLibrary& library)
{
    const auto document = AssetJsonReader::ParseFile(file);
    const AssetJsonReader reader(file.string(), document);
    // A new level field needs its name here, a read below and a line in ToJson; without the name,
    // files that hold the field are not accepted.
    reader.ExpectMembers({"GameName", "ColorTheme", "Dictionary", "WordHintsAvailable", "LetterHintsAvailable",
                          "DescriptionHintsAvailable", "CompletionPointTimeCurve", "ExpectedTimeCompletion",
                          "MaxBonusTimeScore", "ScorePerWordFound", "StreakScoreIncrement", "PrioritizeLongestWordHint",
                          "WordVectors", "GridWidth", "FlattenedLetterLayout"});
    auto level = std::make_shared<WordConnectConfigurationData>();
    const std::u16string gameName = reader.TextOr("GameName", u"");
    level->SetGameName(gameName.empty() ? Engine::Text::ToUtf16(file.stem().string()) : gameName);
    level->SetColorTheme(ReadTheme(reader, library));
    level->SetDictionaryAsset(ReadDictionary(reader, library));
    level->SetWordHintsAvailable(reader.IntOr("WordHintsAvailable", 0));
    level->SetLetterHintsAvailable(reader.IntOr("LetterHintsAvailable", 0));
    level->SetDescriptionHintsAvailable(reader.IntOr("DescriptionHintsAvailable", 0));
    level->SetCompletionPointTimeCurve(ReadCurve(reader));
    level->SetExpectedTimeCompletion(reader.IntOr("ExpectedTimeCompletion", 0));
    // These fallbacks apply only to fields left out of the file. ToJson writes the fields every
    // time, so a saved level keeps its values even if the fallbacks change.
    level->SetMaxBonusTimeScore(reader.IntOr("MaxBonusTimeScore", 500));
    level->SetScorePerWordFound(reader.IntOr("ScorePerWordFound", 100));
    level->SetStreakScoreIncrement(reader.IntOr("StreakScoreIncrement", 20));
    level->SetPrioritizeLongestWordHint(reader.BoolOr("PrioritizeLongestWordHint", false));
    // The dereference relies on ReadDictionary having thrown if there was no dictionary, so this
    // line must stay below the one that sets it.
    level->SetWordVectors(ReadWordVectors(reader, *level->DictionaryAsset()));
    // The width is read first because it is needed twice: to check that the cells fill whole rows
    // and to store the layout.
    const int32_t gridWidth = reader.IntOr("GridWidth", 0);
    level->SetSavedLetterLayout(gridWidth, ReadFlattenedLetters(reader, gridWidth));
    return level;
}

std::string LevelFile::ToJson(const WordConnectConfigurationData& level)
{
    Json document = Json::object();
    // The order of these assignments is the order of members in the file, so moving one changes
    // the diff of every level saved afterwards.
    document["GameName"] = AssetJsonWriter::Text(level.GameName());
    if (level.ColorTheme())
        document["ColorTheme"] = level.ColorTheme()->AssetName;
    if (level.DictionaryAsset())
        document["Dictionary"] = level.DictionaryAsset()->AssetName;
    document["WordHintsAvailable"] = level.WordHintsAvailable();
    document["LetterHintsAvailable"] = level.LetterHintsAvailable();
    document["DescriptionHintsAvailable"] = level.DescriptionHintsAvailable();
    if (!level.CompletionPointTimeCurve().empty())
        document["CompletionPointTimeCurve"] = CurveJson(level.CompletionPointTimeCurve());
    document["ExpectedTimeCompletion"] = level.ExpectedTimeCompletion();
    document["MaxBonusTimeScore"] = level.MaxBonusTimeScore();
    document["ScorePerWordFound"] = level.ScorePerWordFound();
    document["StreakScoreIncrement"] = level.StreakScoreIncrement();
    document["PrioritizeLongestWordHint"] = level.PrioritizeLongestWordHint();
    document["WordVectors"] = WordVectorsJson(level.WordVectors());
    document["GridWidth"] = level.GridWidth();
    document["FlattenedLetterLayout"] = FlattenedJson(level.FlattenedLetterLayout());
    // The row length makes the letters appear as the grid they form: 12 cells of width 4 print as
    // three rows of four. A negative width is raised to 0, since the cast would turn it into a
    // huge length.
    return AssetJsonWriter::Format(document, {{"FlattenedLetterLayout", static_cast<size_t>(std::max(level.GridWidth(), 0))}});
}

void LevelFile::Save(const std::filesystem::path& file, const WordConnectConfigurationData& level)
{
    AssetJsonWriter::Save(file, ToJson(level));
}

}  // namespace Vyn::WordConnect
