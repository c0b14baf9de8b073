/*
 * Checks how level, dictionary, theme and chapter files are loaded, saved and refused. Each test
 * starts with one valid set of files in a temporary folder, and many then damage or replace a part
 * of it before reading it through an AssetLibrary. LoadLevel reports a bad file by throwing
 * AssetError, whereas the calls for playable levels and chapters log the problem and return null
 * or an empty list. The tests compare message texts, so a change of wording in the loaders has to
 * be repeated here.
 */
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/Text.h"
#include "TempFolder.h"
#include "TestLevel.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ChapterFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/DictionaryFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/LevelFile.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/ThemeFile.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <gtest/gtest.h>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;

// The three entries cover a filled hint, an empty one and one left out. Their order matters, since
// tests refer to pairs by index.
const std::string dictionaryJson = R"({"DictionaryName": "Gia đình", "WordHintPairs": [
  {"Word": "anh", "Hint": "Người con trai sinh trước"}, {"Word": "nhà", "Hint": ""}, {"Word": "em"}]})";

// The layout is stored row by row, three cells to a row: a n h, then $ h $, then U+0000 à U+0000.
// "anh" fills the first row and "nhà" runs down the middle column, sharing the n.
// MaxBonusTimeScore and StreakScoreIncrement are left out, and the first test expects defaults for
// them.
const std::string levelJson = R"({"GameName": "Màn 1", "ColorTheme": "Standard", "Dictionary": "family",
  "WordHintsAvailable": 1, "LetterHintsAvailable": 2, "DescriptionHintsAvailable": 3,
  "CompletionPointTimeCurve": {"Keys": [{"Time": 0, "Value": 1, "InTangent": 0, "OutTangent": 0},
                                        {"Time": 1, "Value": 0.1, "InTangent": -1.5, "OutTangent": -1.5}]},
  "ExpectedTimeCompletion": 45, "ScorePerWordFound": 90, "PrioritizeLongestWordHint": true,
  "WordVectors": [{"Word": "anh", "OriginPosition": [0, 0], "IsDown": false},
                  {"Word": "nhà", "OriginPosition": [1, 0], "IsDown": true}],
  "GridWidth": 3, "FlattenedLetterLayout": ["a", "n", "h", "$", "h", "$", "\u0000", "à", "\u0000"]})";

// Only the background varies; the other twelve colours are fixed eight-digit values, so a refusal
// points to the argument.
std::string ThemeJson(const std::string& background)
{
    std::string text = "{\"Name\": \"Standard\", \"BackgroundColor\": \"" + background + "\"";
    for (const char* name : {"BackgroundGradientColor", "BackgroundElementsColor", "HighlightColor", "LightHighlightColor",
                             "LetterInputLetterColor", "HintButtonColor", "LightHintButtonColor", "FoundTileColor",
                             "FoundTileLetterColor", "HintedTileColor", "HintedTileLetterColor", "RegularTileColor"})
        text += std::string(", \"") + name + "\": \"#10203040\"";
    return text + "}";
}

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Dictionaries/family.json", dictionaryJson);
        folder.Write("Themes/Standard.json", ThemeJson("#FF8000"));
        folder.Write("Levels/level-01.json", levelJson);
    }

    // Gives the error text, or "loaded" when nothing is thrown. Each call builds a new library, so
    // a dictionary or theme read for an earlier case cannot hide a changed file.
    std::string LoadError(const std::string& relative)
    {
        AssetLibrary library(folder.Path());
        try {
            library.LoadLevel(folder.Path() / relative);
        } catch (const AssetError& error) {
            return error.what();
        }
        return "loaded";
    }

    // GoogleTest builds a new fixture for each test, so files changed by one test do not reach the
    // next.
    TempFolder folder;
};

TEST_F(AssetFilesTest, LevelLoadsEveryFieldAndSharesItsDictionaryPairs)
{
    AssetLibrary library(folder.Path());
    const auto level = library.LoadLevel(folder.Path() / "Levels/level-01.json");
    EXPECT_EQ(level->GameName(), u"Màn 1");
    EXPECT_EQ(std::tuple(level->WordHintsAvailable(), level->LetterHintsAvailable(), level->DescriptionHintsAvailable()), std::tuple(1, 2, 3));
    // 500 and 20 are not in the JSON; they are the defaults for missing members.
    EXPECT_EQ(std::tuple(level->ExpectedTimeCompletion(), level->MaxBonusTimeScore(), level->ScorePerWordFound(), level->StreakScoreIncrement()),
              std::tuple(45, 500, 90, 20));
    EXPECT_TRUE(level->PrioritizeLongestWordHint());
    ASSERT_EQ(level->CompletionPointTimeCurve().keys().size(), 2u);
    EXPECT_FLOAT_EQ(level->CompletionPointTimeCurve().keys()[1].inTangent, -1.5f);
    // #FF8000 is 255, 128, 0; with no alpha digits the alpha is 1.
    EXPECT_EQ(level->ColorTheme()->BackgroundColor, Engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    ASSERT_EQ(level->WordVectors().size(), 2u);
    // Pointers are compared: the vector must refer to the dictionary's own pair, not to an equal
    // copy.
    EXPECT_EQ(level->WordVectors()[1].WordHintPair, level->DictionaryAsset()->WordHintPairs[1]);
    // Down means falling y: from (1, 0) the three letters of "nhà" take y 0, -1 and -2. The
    // accented letter fills one cell.
    EXPECT_EQ(level->WordVectors()[1].OccupiedPositions, (std::vector<GridPosition>{{1, 0}, {1, -1}, {1, -2}}));
    EXPECT_EQ(level->DictionaryAsset()->WordHintPairs[0]->Hint, u"Người con trai sinh trước");
    EXPECT_EQ(level->GridWidth(), 3);
    // Built with an explicit length, because a literal holding just a null character would be read
    // as an empty string.
    EXPECT_EQ(level->FlattenedLetterLayout()[6], std::u16string(1, u'\0'));
    EXPECT_EQ(level->CrosswordLetters(), nullptr);  // the game rebuilds the grid from the vectors
}

TEST_F(AssetFilesTest, SavedLevelReadsBackTheSame)
{
    AssetLibrary library(folder.Path());
    const auto level = library.LoadLevel(folder.Path() / "Levels/level-01.json");
    // A level fresh from a file has no grid, so one is built from its word vectors before saving.
    level->SetCrosswordLetters(std::make_shared<LetterGrid>(CrosswordLetterGrid::Build(level->WordVectors())));
    LevelFile::Save(folder.Path() / "Levels/level-02.json", *level);
    const std::string saved = folder.Read("Levels/level-02.json");
    const auto again = library.LoadLevel(folder.Path() / "Levels/level-02.json");
    // Comparing text covers the written fields in one go: what was read back must serialise to the
    // bytes in the file.
    EXPECT_EQ(LevelFile::ToJson(*again), saved);
    EXPECT_EQ(again->FlattenedLetterLayout(), level->FlattenedLetterLayout());
    EXPECT_EQ(again->DictionaryAsset(), level->DictionaryAsset());  // loaded once per library
    // Pins the compact form, with both coordinates on one line and one space after the comma.
    EXPECT_NE(saved.find("\"OriginPosition\": [1, 0]"), std::string::npos);

    std::filesystem::create_directories(folder.Path() / "Copies");
    ThemeFile::Save(folder.Path() / "Copies/Standard.json", *level->ColorTheme());
    // Load makes a new object, so the themes are compared by value.
    EXPECT_EQ(*ThemeFile::Load(folder.Path() / "Copies/Standard.json"), *level->ColorTheme());
    DictionaryFile::Save(folder.Path() / "Copies/family.json", *level->DictionaryAsset());
    EXPECT_EQ(folder.Read("Copies/family.json"), DictionaryFile::ToJson(*DictionaryFile::Load(folder.Path() / "Copies/family.json")));
    EXPECT_EQ(DictionaryFile::Load(folder.Path() / "Copies/family.json")->DictionaryName, u"Gia đình");
}

TEST_F(AssetFilesTest, MalformedFileNamesTheFileTheFieldAndTheProblem)
{
    // The first `from` in the valid level is replaced by `to`; `expected` is the start of the
    // resulting message.
    struct Case {
        std::string from, to, expected;
    };
    const std::string level = (folder.Path() / "Levels/level-01.json").string();
    // Some edits work through their numbers: nine cells do not divide into rows of 4, and 1e400 is
    // beyond the range of a double (about 1.8e308), so it must fail as invalid JSON and not as a
    // wrong field. The two JSON cases stop after the colon, which leaves the rest of the message
    // open.
    const std::vector<Case> cases{
        {"\"ExpectedTimeCompletion\": 45", "\"ExpectedTimeCompletion\": \"45\"", level + ": ExpectedTimeCompletion: must be a whole number"},
        {"\"Word\": \"nhà\", \"Origin", "\"Word\": \"nha\", \"Origin",
         level + ": WordVectors[1].Word: \"nha\" is not a word of dictionary family"},
        {"[1, 0]", "[1]", level + ": WordVectors[1].OriginPosition: must be [x, y]"},
        {"[1, 0]", "[1, -2000000]", level + ": WordVectors[1].OriginPosition: lies farther than 1000 cells from the origin"},
        {"\"Dictionary\": \"family\"", "\"Dictionary\": \"../Levels/level-01\"",
         level + ": Dictionary: \"../Levels/level-01\" is not a plain asset name"},
        {"\"ColorTheme\": \"Standard\"", "\"ColorTheme\": \"Dark\"", level + ": ColorTheme: no theme file Themes/Dark.json"},
        {"\"GridWidth\": 3", "\"GridWidth\": 4", level + ": FlattenedLetterLayout: does not fill whole rows of GridWidth 4 cells"},
        {"\"ScorePerWordFound\"", "\"ScorePerWordFund\"", level + ": ScorePerWordFund: unknown member"},
        {"\"IsDown\": true}]", "\"IsDown\": true}", level + ": not valid JSON: "},
        {"\"ExpectedTimeCompletion\": 45", "\"ExpectedTimeCompletion\": 1e400", level + ": not valid JSON: "},
    };
    for (const Case& test : cases) {
        // Starting from the untouched text keeps one case's damage out of the next.
        std::string text = levelJson;
        // A pattern that is not in levelJson would make replace throw, so the test stops here and
        // names it.
        ASSERT_NE(text.find(test.from), std::string::npos) << test.from;
        text.replace(text.find(test.from), test.from.size(), test.to);
        folder.Write("Levels/level-01.json", text);
        EXPECT_EQ(LoadError("Levels/level-01.json").substr(0, test.expected.size()), test.expected);
    }
}

TEST_F(AssetFilesTest, MalformedDictionaryOrThemeIsReportedInItsOwnFile)
{
    folder.Write("Dictionaries/family.json", R"({"DictionaryName": "x", "WordHintPairs": [{"Word": "anh"}, {"Word": "Nhà"}]})");
    // The load starts at the level, yet the message must name the dictionary file and the index of
    // its bad entry, here 1 for "Nhà" with its capital.
    EXPECT_EQ(LoadError("Levels/level-01.json"),
              (folder.Path() / "Dictionaries/family.json").string() + ": WordHintPairs[1].Word: is not in lower case");
    // With the dictionary valid again, the theme is the one thing left to refuse.
    folder.Write("Dictionaries/family.json", dictionaryJson);
    folder.Write("Themes/Standard.json", ThemeJson("orange"));
    EXPECT_EQ(LoadError("Levels/level-01.json"), (folder.Path() / "Themes/Standard.json").string()
                                                     + ": BackgroundColor: must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
}

// Level n is the file that numbers it: a missing or refused file leaves its place empty (and
// logged) instead of moving the levels after it.
TEST_F(AssetFilesTest, GameLevelsTakeTheNumbersOfTheirFilesWithGapsLoggedAndLeftEmpty)
{
    folder.Write("Dictionaries/pair.json", R"({"WordHintPairs": [{"Word": "anh"}, {"Word": "nhà"}]})");
    std::string playable = levelJson;
    // 8 is the length of "family" with its quotes.
    playable.replace(playable.find("\"family\""), 8, "\"pair\"");
    // Lengths count bytes: à takes two in UTF-8, so 8 + 2 + 4 + 2 + 8 = 24.
    playable.replace(playable.find(R"("\u0000", "à", "\u0000")"), 24, R"("$", "à", "$")");
    folder.Write("Levels/level-01.json", playable);
    // This file and level-003.json both number level 3; the other is expected to win although it
    // is written later.
    folder.Write("Levels/level-3.json", playable);
    folder.Write("Levels/level-04.json", "{\"Dictionary\": \"pair\", \"GameName\": 2}");
    std::string negative = playable;
    // 25 covers the quoted name (22), the colon and space (2) and the digit (1).
    negative.replace(negative.find("\"LetterHintsAvailable\": 2"), 25, "\"LetterHintsAvailable\": -1");
    folder.Write("Levels/level-05.json", negative);
    folder.Write("Levels/level-003.json", playable);
    folder.Write("Levels/notes.json", playable);
    folder.Write("Levels/level-09.json", playable);
    // The capture has to exist before loading, or the messages would be missed.
    Engine::LogCapture log;
    AssetLibrary library(folder.Path());
    const auto levels = library.LoadPlayableLevels(6);
    ASSERT_EQ(levels.size(), 6u);
    // In order: level 1 loads, 2 has no file, 3 loads, 4 has a number as its name, 5 has a
    // negative hint count, 6 has no file. Index i holds level i + 1, so level 3 stays at index 2
    // in spite of the gap before it.
    const std::vector<bool> loaded{true, false, true, false, false, false};
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i] != nullptr, loaded[i]) << "level " << i + 1;
    const std::string levelsFolder = (folder.Path() / "Levels").string();
    // Gaps and refused files count as errors, logged once each, while the stray notes.json checked
    // below is a warning.
    for (const std::string& line :
         {"Level refused: " + levelsFolder + "/level-04.json: GameName: must be a string",
          "Level refused: " + levelsFolder + "/level-05.json: LetterHintsAvailable: must be between 0 and 99 (is -1)",
          "Level refused: " + levelsFolder + "/level-3.json: level 3 comes from " + levelsFolder + "/level-003.json already",
          "Level 2 is unavailable: no file in " + levelsFolder + " numbers it",
          "Level 6 is unavailable: no file in " + levelsFolder + " numbers it"})
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, line), 1u) << line;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Level file ignored: " + levelsFolder +
                                                       "/notes.json: its name does not number one of levels 1 to 6 (level-NN.json)"),
              1u);
    EXPECT_TRUE(log.Contains(levelsFolder + "/level-09.json: its name does not number one of levels 1 to 6"));
}

TEST_F(AssetFilesTest, LevelWithoutAStoredLayoutIsRefusedForPlay)
{
    folder.Write("Levels/level-01.json", R"({"Dictionary": "family"})");
    Engine::LogCapture log;
    AssetLibrary library(folder.Path());
    // The plain load accepts a level without words. LoadPlayableLevel refuses the same file, and
    // does so with null and a log entry instead of an exception.
    EXPECT_NE(library.LoadLevel(folder.Path() / "Levels/level-01.json"), nullptr);
    EXPECT_EQ(library.LoadPlayableLevel(folder.Path() / "Levels/level-01.json"), nullptr);
    EXPECT_TRUE(log.Contains("WordVectors: no crossword layout is stored"));
}

TEST_F(AssetFilesTest, ChaptersNameTheirLevelsAndABrokenFileIsLoggedAndIgnored)
{
    AssetLibrary library(folder.Path());
    Engine::LogCapture log;
    EXPECT_TRUE(library.LoadChapters().empty());  // no file: no chapters, nothing to say
    EXPECT_TRUE(log.Entries().empty());

    // ColorTheme is accepted in a chapter but plays no part in the expected result; "Ocean" has no
    // theme file here, and the chapters still load.
    folder.Write("Chapters/chapters.json", R"({"Chapters": [
      {"Name": "Gia đình", "FirstLevel": 1, "LastLevel": 2, "ColorTheme": "Standard"},
      {"Name": "Sông nước", "FirstLevel": 4, "LastLevel": 9, "ColorTheme": "Ocean"}]})");
    const std::vector<LevelChapter> chapters = library.LoadChapters();
    EXPECT_EQ(chapters, (std::vector<LevelChapter>{{"Gia đình", 1, 2}, {"Sông nước", 4, 9}}));
    // Level 3 lies in no chapter; levels past the count are left out.
    EXPECT_EQ(ChapterFile::NamesByLevel(chapters, 5),
              (std::vector<std::string>{"Gia đình", "Gia đình", "", "Sông nước", "Sông nước"}));

    const std::string file = (folder.Path() / "Chapters/chapters.json").string();
    // Each entry is the sole chapter of its file, hence index 0 in the messages. A name made of
    // one space counts as empty, and a bad range is reported under LastLevel even when FirstLevel
    // is the odd one, as with 0 to 4.
    const struct {
        std::string chapter;
        std::string expected;
    } broken[] = {
        {R"({"Name": "Gia đình", "FirstLevel": 1, "LastLevel": 9, "Colour": "Standard"})", "Chapters[0].Colour: unknown member"},
        {R"({"Name": " ", "FirstLevel": 1, "LastLevel": 9})", "Chapters[0].Name: is empty"},
        {R"({"Name": "Gia đình", "FirstLevel": 5, "LastLevel": 4})", "Chapters[0].LastLevel: the chapter must run from"},
        {R"({"Name": "Gia đình", "FirstLevel": 0, "LastLevel": 4})", "Chapters[0].LastLevel: the chapter must run from"},
        {R"({"Name": "Gia đình", "LastLevel": 4})", "Chapters[0].FirstLevel"},
    };
    for (const auto& test : broken) {
        SCOPED_TRACE(test.chapter);
        folder.Write("Chapters/chapters.json", "{\"Chapters\": [" + test.chapter + "]}");
        // Clearing first makes the single entry counted below belong to this case.
        log.Clear();
        // The same library serves all the cases, so LoadChapters must read the file anew on each
        // call.
        EXPECT_TRUE(library.LoadChapters().empty());
        ASSERT_EQ(log.Entries().size(), 1u);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(log.Entries()[0].message.rfind("Chapters ignored: " + file + ": ", 0), 0u) << log.Entries()[0].message;
        EXPECT_TRUE(log.Contains(test.expected)) << log.Entries()[0].message;
    }
}

}  // namespace
}  // namespace Vyn::WordConnect
