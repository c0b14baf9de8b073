/*
 * Drives the built wordconnect-author as a child process and judges it by exit code, standard
 * output and standard error. Inputs are dictionaries, levels and word lists written as JSON into a
 * temporary folder, and outputs are compared as text or parsed back. Generated layouts are rebuilt
 * as WordVectors, so that the placement rules are checked on cells worked out here and not on the
 * tool's own word. The level tests share an assets folder that the fixture fills before each test;
 * where a test needs a laid-out level, it has to run the layout command first, because that
 * command writes the result into the level file which show and validate then read.
 */
#include "AuthorToolRun.h"
#include "TempFolder.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <set>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Json = nlohmann::json;

// Hints are numbered by the pairs already stored, so the first word gets "gợi ý 0" and the second
// "gợi ý 1"; this keeps them distinct without a counter.
std::string DictionaryJson(const std::vector<std::string>& words)
{
    // Starts as an explicit array, since a default Json is null and an empty word list would be
    // written as null instead of [].
    Json pairs = Json::array();
    for (const std::string& word : words)
        pairs.push_back({{"Word", word}, {"Hint", "gợi ý " + std::to_string(pairs.size())}});
    return Json{{"DictionaryName", "thử"}, {"WordHintPairs", pairs}}.dump();
}

// Dictionaries made up here from Vietnamese letters, so that no test fixture shapes them.
std::vector<std::string> MadeUpWords(std::mt19937& random)
{
    // Held as UTF-16 so that one index picks one whole letter; in UTF-8 the accented letters take
    // several bytes and could be cut apart.
    const std::u16string letters = u"anhtrgưởàê";
    // Both ends of these ranges are included, hence the minus one on the last letter index.
    std::uniform_int_distribution<int> count(3, 9), length(2, 7), letter(0, static_cast<int>(letters.size()) - 1);
    // The set drops repeated words, which the loop below makes up for by drawing again until the
    // wanted number of distinct words is reached.
    std::set<std::u16string> words;
    const size_t wanted = static_cast<size_t>(count(random));
    while (words.size() < wanted) {
        std::u16string word;
        for (int i = length(random); i > 0; --i)
            word.push_back(letters[static_cast<size_t>(letter(random))]);
        words.insert(word);
    }
    std::vector<std::string> utf8;
    for (const std::u16string& word : words)
        utf8.push_back(Engine::Text::ToUtf8(word));
    // The set hands its words out sorted; shuffling keeps the dictionary order from being
    // alphabetical, and drawing from the same generator keeps it repeatable.
    std::shuffle(utf8.begin(), utf8.end(), random);
    return utf8;
}

// A placed word with its letters in upper case. Index i of upper is the letter on
// vector.OccupiedPositions[i], so the index pairs from SharedCells read both.
struct Placed {
    WordVector vector;
    std::u16string upper;
};

// Rebuilds the vectors in the order of the tool's output. That order has to be kept, because the
// rules speak of earlier and later words.
std::vector<Placed> PlacedWords(const Json& layout)
{
    std::vector<Placed> placed;
    for (const Json& entry : layout["WordVectors"]) {
        const std::u16string word = Engine::Text::ToUtf16(entry["Word"].get<std::string>());
        // The hint stays empty because the placement rules look at letters and cells alone.
        auto pair = std::make_shared<WordHintPair>(WordHintPair{word, u""});
        const GridPosition origin(entry["OriginPosition"][0].get<int>(), entry["OriginPosition"][1].get<int>());
        placed.push_back({WordVector(pair, origin, entry["IsDown"].get<bool>()), Engine::Text::ToUpper(word)});
    }
    return placed;
}

// The crossings of b with a: each (index in a, index in b) of a shared cell.
std::vector<std::pair<size_t, size_t>> SharedCells(const WordVector& a, const WordVector& b)
{
    // With anh across from (0, 0) and nhà down from (1, 0), the n of both lies on (1, 0) and the
    // result is the single pair (1, 0). Words lying on top of each other along one line would give
    // several pairs.
    std::vector<std::pair<size_t, size_t>> shared;
    for (size_t i = 0; i < a.OccupiedPositions.size(); ++i) {
        for (size_t j = 0; j < b.OccupiedPositions.size(); ++j) {
            if (a.OccupiedPositions[i] == b.OccupiedPositions[j])
                shared.emplace_back(i, j);
        }
    }
    return shared;
}

// Every rule a generated layout keeps: the first word at the origin; every later word crosses
// exactly one earlier word, at right angles, on one cell with the same letter; words that do not
// cross do not touch; the bounding box is the reported size; every word is placed or excluded.
void ExpectLayoutRules(const Json& layout, const std::vector<std::string>& words, const std::string& context)
{
    const std::vector<Placed> placed = PlacedWords(layout);
    // Stops before placed[0] is read. A failed ASSERT returns from this helper alone; the calling
    // test goes on with its next line.
    ASSERT_FALSE(placed.empty()) << context;
    EXPECT_EQ(placed[0].vector.OriginPosition, GridPosition(0, 0)) << context;
    // A multiset compares how often a word occurs but not the order, so a word that is lost,
    // listed twice, or both placed and excluded fails.
    std::multiset<std::string> listed(layout["Excluded"].begin(), layout["Excluded"].end());
    for (const Json& entry : layout["WordVectors"])
        listed.insert(entry["Word"].get<std::string>());
    EXPECT_EQ(listed, std::multiset<std::string>(words.begin(), words.end())) << context;

    // The box may start from cell (0, 0) because the first word is expected to begin there.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t k = 0; k < placed.size(); ++k) {
        const WordVector& word = placed[k].vector;
        for (GridPosition cell : word.OccupiedPositions) {
            minX = std::min(minX, cell.x), maxX = std::max(maxX, cell.x);
            minY = std::min(minY, cell.y), maxY = std::max(maxY, cell.y);
        }
        size_t crossedEarlier = 0;
        // Compares the word with later ones too, so a pair is seen from both sides. The crossing
        // is counted just for the later word of the pair, which is what makes "exactly one earlier
        // word" countable.
        for (size_t other = 0; other < placed.size(); ++other) {
            if (other == k)
                continue;
            const WordVector& second = placed[other].vector;
            const auto shared = SharedCells(word, second);
            // Without a shared cell, an overlap reported by CheckForOverlap means that the two
            // words lie too close together.
            if (shared.empty()) {
                EXPECT_FALSE(word.CheckForOverlap(second)) << context << ": word " << k << " touches word " << other;
                continue;
            }
            crossedEarlier += other < k ? 1 : 0;
            EXPECT_EQ(shared.size(), 1u) << context;
            EXPECT_NE(word.IsDown, second.IsDown) << context;
            // Compared in upper case, since letters may cross whatever their case.
            EXPECT_EQ(placed[k].upper[shared[0].first], placed[other].upper[shared[0].second]) << context;
        }
        // The first word has nothing before it to cross. One crossing for each later word means
        // that n placed words have n - 1 crossings and form no closed loop.
        if (k > 0) {
            EXPECT_EQ(crossedEarlier, 1u) << context << ": word " << k;
        }
    }
    // Both limits are occupied cells, hence the plus one: cells 0 to 2 make a width of 3.
    EXPECT_EQ(layout["Width"].get<int>(), maxX - minX + 1) << context;
    EXPECT_EQ(layout["Height"].get<int>(), maxY - minY + 1) << context;
}

// Twelve dictionaries are laid out with seeds 1, 8, 15 and so on up to 78. The generator of the
// words has a fixed seed as well, so a failing round can be run again.
TEST(AuthorToolTest, GeneratedLayoutsKeepEveryPlacementRule)
{
    TempFolder folder;
    std::mt19937 random(2024);
    for (int round = 0; round < 12; ++round) {
        const std::vector<std::string> words = MadeUpWords(random);
        const auto file = folder.Write("dictionary.json", DictionaryJson(words));
        const std::string seed = std::to_string(round * 7 + 1);
        const ToolRun run = Author(folder, {"generate", "--dictionary", file.string(), "--seed", seed, "--best-of", "4"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectLayoutRules(Json::parse(run.out), words, "round " + std::to_string(round));
        // The same seed must give the same bytes whatever the order of the options. The second run
        // overwrites the output files, but run.out already holds its own copy of the first.
        EXPECT_EQ(Author(folder, {"generate", "--seed", seed, "--best-of", "4", "--dictionary", file.string()}).out, run.out);
    }
}

// anh and xyz share no letter, so whichever is placed first, the other ends up excluded. Parsing
// standard output at the end proves that the debug lines did not get mixed into the JSON.
TEST(AuthorToolTest, DebugSendsTheGeneratorsLinesToStderr)
{
    TempFolder folder;
    const auto file = folder.Write("dictionary.json", DictionaryJson({"anh", "xyz"}));
    const ToolRun run = Author(folder, {"generate", "--dictionary", file.string(), "--debug"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Order of words:\n0. "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Excluded 1 words after 10 failure cycles:\n"), std::string::npos) << run.err;
    EXPECT_EQ(Json::parse(run.out)["Excluded"].size(), 1u);
}

// Lays out a small assets folder with one level, its dictionary and a word list. The four answers
// need no letters beyond a, n, h and à, and the level starts without a stored layout.
class AuthorLevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("assets/Dictionaries/family.json", DictionaryJson({"anh", "nhà", "hàn", "an"}));
        level = folder.Write("assets/Levels/level-01.json", LevelJson(""));
        // "an" is an answer of the level but stands under B here, which gives validate exactly one
        // thing to warn about.
        WriteWordList(R"(["ana", "anh", "hà", "hàn", "nhà"], "B": ["an", "na", "à"], "X": ["àn"])");
    }

    // The lists after "A": of the level's word list.
    void WriteWordList(const std::string& lists) const
    {
        folder.Write("assets/Words/vi-words.json", R"({"Language": "vi", "A": )" + lists + "}");
    }

    // The extra text goes just before the closing brace, so it must be empty or start with a
    // comma.
    static std::string LevelJson(const std::string& extra)
    {
        return R"({"GameName": "Màn 1", "Dictionary": "family", "ExpectedTimeCompletion": 60,
                   "CompletionPointTimeCurve": {"Keys": [{"Time": 0, "Value": 1}]})"
            + extra + "}";
    }

    TempFolder folder;
    std::filesystem::path level;
};

TEST_F(AuthorLevelTest, LayoutStoresAValidLayoutThatShowPrints)
{
    const ToolRun layout = Author(folder, {"layout", level.string(), "--seed", "3", "--best-of", "20"});
    ASSERT_EQ(layout.exitCode, 0) << layout.err;
    EXPECT_NE(layout.out.find("placed 4 of 4 words"), std::string::npos) << layout.out;
    // Read back from disk, since layout stores its result in the level file and prints a summary.
    const Json stored = Json::parse(folder.Read("assets/Levels/level-01.json"));
    EXPECT_EQ(stored["WordVectors"].size(), 4u);
    // The letters are stored row after row, so their number must be a whole multiple of the width.
    EXPECT_EQ(stored["FlattenedLetterLayout"].size() % stored["GridWidth"].get<size_t>(), 0u);

    const ToolRun validate = Author(folder, {"validate", (folder.Path() / "assets/Levels").string()});
    EXPECT_EQ(validate.exitCode, 0) << validate.out;
    // The whole output is compared, so one more warning or problem would fail. The exit code stays
    // 0 because a warning is not a problem.
    EXPECT_EQ(validate.out, level.string() + ": Màn 1: warning: answer \"an\" is a bonus word (B) of the word list, not an answer word (A)\n"
                            "checked 1 levels: 0 problems, 1 warnings\n");

    const ToolRun show = Author(folder, {"show", level.string()});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    const size_t wheelAt = show.out.find("Wheel:");
    ASSERT_NE(wheelAt, std::string::npos) << show.out;
    // Takes the text between "Wheel:", which is six characters long, and the end of that line.
    std::u16string wheel = Engine::Text::ToUtf16(show.out.substr(wheelAt + 6, show.out.find('\n', wheelAt) - wheelAt - 6));
    std::erase(wheel, u' ');
    // Sorted so that the order of letters on the wheel does not matter. À comes last because its
    // code is above those of the plain capitals.
    std::sort(wheel.begin(), wheel.end());
    EXPECT_EQ(wheel, u"AHNÀ");
    EXPECT_NE(show.out.find("Maximum score: 1020\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("NHÀ"), std::string::npos) << show.out;
}

TEST_F(AuthorLevelTest, ValidateWarnsOfEveryAnswerThatIsNotAnAnswerWordWithoutFailing)
{
    // Laid out first, so that the answers are placed and the word list is all that is left to
    // complain about.
    ASSERT_EQ(Author(folder, {"layout", level.string(), "--seed", "3", "--best-of", "20"}).exitCode, 0);
    const std::string prefix = level.string() + ": Màn 1: warning: answer ";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"(["anh", "hàn", "nhà"], "B": [], "X": ["an"])", {"\"an\" is a rejected word (X) of the word list"}},
        {R"(["anh", "hàn"], "B": [], "X": [])", {"\"nhà\" is not in the word list", "\"an\" is not in the word list"}},
    };
    for (const auto& [lists, warnings] : cases) {
        WriteWordList(lists);
        const ToolRun run = Author(folder, {"validate", level.string()});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        for (const std::string& warning : warnings)
            EXPECT_NE(run.out.find(prefix + warning + "\n"), std::string::npos) << run.out;
        // The comma and space before the number keep a count of 1 from matching inside 11.
        // Together with the searches above, this rules out further warnings.
        EXPECT_NE(run.out.find(", " + std::to_string(warnings.size()) + " warnings\n"), std::string::npos) << run.out;
    }

    // Without a word list, said once for the assets folder; show says so too.
    std::filesystem::remove(folder.Path() / "assets/Words/vi-words.json");
    EXPECT_NE(Author(folder, {"show", level.string()}).out.find("Bonus words: no word list at "), std::string::npos);
    // A second level makes the difference visible: a warning given per level would appear twice,
    // while the expected text has it once, under the first level's path.
    std::filesystem::copy_file(level, folder.Path() / "assets/Levels/level-02.json");
    const ToolRun run = Author(folder, {"validate", (folder.Path() / "assets/Levels").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, level.string() + ": Màn 1: warning: no word list (" + (folder.Path() / "assets/Words/vi-words.json").string() +
                           ") to check the answers with\nchecked 2 levels: 0 problems, 1 warnings\n");
}

// Bonus words: A and B words of two letters or more that the wheel (a, n, h, à) spells, answers
// left out: not "nhàn" (two n), "a" (one letter) nor the X word "ah".
TEST_F(AuthorLevelTest, ShowListsTheWheelsBonusWordsFromTheWordList)
{
    // Replaces the list written by SetUp, because this test needs words that fail for different
    // reasons.
    folder.Write("assets/Words/vi-words.json", R"({"Language": "vi", "A": ["an", "anh", "hà", "hàn", "nhà", "nhàn"],
                                                    "B": ["a", "ha", "na"], "X": ["ah"]})");
    ASSERT_EQ(Author(folder, {"layout", level.string(), "--seed", "3", "--best-of", "20"}).exitCode, 0);
    const ToolRun show = Author(folder, {"show", level.string()});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    // The A word hà stands between the B words ha and na, so the two lists are merged in order and
    // not printed one after the other.
    EXPECT_NE(show.out.find("\nBonus words (3): ha hà na\n"), std::string::npos) << show.out;
}

// anh covers (0, 0) to (2, 0) and nhà lies directly above it. hàn runs down from (1, 1), so its à
// lands on the n of anh at (1, 0), while its h fits the h of nhà. The second hàn is both a repeat
// and out of reach at (9, 9), and "an" is left out.
TEST_F(AuthorLevelTest, ValidateReportsEveryProblemWithFileAndLevel)
{
    const std::string vectors = R"(, "WordVectors": [
        {"Word": "anh", "OriginPosition": [0, 0], "IsDown": false},
        {"Word": "nhà", "OriginPosition": [0, 1], "IsDown": false},
        {"Word": "hàn", "OriginPosition": [1, 1], "IsDown": true},
        {"Word": "hàn", "OriginPosition": [9, 9], "IsDown": true}])";
    std::string text = LevelJson(vectors);
    // 28 is the length of the text being replaced, its value 60 included. Zero is just under the
    // lowest allowed time.
    text.replace(text.find("\"ExpectedTimeCompletion\": 60"), 28, "\"ExpectedTimeCompletion\": 0");
    folder.Write("assets/Levels/level-01.json", text);
    // Has no GameName, so its messages are expected to name the level after the file, level-02.
    folder.Write("assets/Levels/level-02.json", "{\"Dictionary\": \"missing\"}");
    const ToolRun run = Author(folder, {"validate", level.string(), (folder.Path() / "assets/Levels/level-02.json").string()});
    // Problems give 1, which differs from the 0 of mere warnings and the 2 of bad arguments or
    // unreadable files.
    EXPECT_EQ(run.exitCode, 1);
    const std::string one = level.string() + ": Màn 1: ";
    const std::string two = (folder.Path() / "assets/Levels/level-02.json").string() + ": level-02: ";
    // Lines are searched for one by one, so neither their order nor the presence of others is
    // fixed here.
    for (const std::string& line : {one + "WordVectors: word \"an\" of dictionary family is not placed\n",
                                    one + "WordVectors[3].Word: \"hàn\" is placed again; WordVectors[2] places it already\n",
                                    one + "WordVectors[1]: \"nhà\" touches \"anh\" (WordVectors[0])\n",
                                    one + "WordVectors[2]: \"hàn\" crosses \"anh\" (WordVectors[0]) at (1, 0) with a different letter: \"à\" against \"n\"\n",
                                    one + "WordVectors[3]: \"hàn\" is not joined to the crossword of \"anh\" (WordVectors[0])\n",
                                    one + "ExpectedTimeCompletion: must be between 1 and 86400 (is 0)\n",
                                    two + "Dictionary: no dictionary file Dictionaries/missing.json\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;
}

// The cases run from a missing or unknown command, through missing, malformed and unknown options,
// to files that are broken or absent. They share one contract: exit code 2, one prefixed line on
// standard error and nothing on standard output.
TEST(AuthorToolTest, BadArgumentsAndUnreadableFilesGiveOneLineAndExitTwo)
{
    TempFolder folder;
    const auto dictionary = folder.Write("dictionary.json", DictionaryJson({"anh"})).string();
    const auto broken = folder.Write("broken.json", "{\"DictionaryName\": ").string();
    const std::vector<std::vector<std::string>> cases{
        {},
        {"draw"},
        {"generate"},
        {"generate", "--dictionary", dictionary, "--seed", "seven"},
        {"generate", "--dictionary", dictionary, "--best-of", "0"},
        {"generate", "--dictionary", dictionary, "--colour"},
        {"generate", "--dictionary", broken},
        {"generate", "--dictionary", (folder.Path() / "none.json").string()},
        {"show", (folder.Path() / "none.json").string()},
        {"layout"},
        {"validate", (folder.Path() / "nowhere").string()},
    };
    for (const auto& arguments : cases) {
        const ToolRun run = Author(folder, arguments);
        // The empty case has no arguments[0] to name, so it gets a label of its own.
        const std::string shown = arguments.empty() ? "(none)" : arguments[0] + " ...";
        EXPECT_EQ(run.exitCode, 2) << shown;
        // rfind from position 0 can match at the very start alone, so this is a test for the
        // prefix.
        EXPECT_EQ(run.err.rfind("wordconnect-author: ", 0), 0u) << shown << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << shown;
    }
}

}  // namespace
}  // namespace Vyn::WordConnect
