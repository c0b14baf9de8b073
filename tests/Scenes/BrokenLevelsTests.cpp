/*
 * Checks that level files the game cannot use are refused with a message naming file and field,
 * and that the rest of the game goes on. The first tests write broken files into a temporary copy
 * of the assets, run the real game and authoring executables on it and search their printed output
 * for the expected lines. The last test builds the level select in this process over such a copy
 * and looks at its buttons. The files must be broken before the game starts on them, so each test
 * prepares its copy first.
 */
#include "Progress/ProgressStore.h"
#include "Scenes/Support/ShellFixture.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ShellTests {
namespace {

namespace fs = std::filesystem;
using Korvel::WordConnect::ProgressStore;

const fs::path sourceAssets = fs::path(WORDCONNECT_SOURCE_DIR) / "assets";

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which Replaced then reports as a failed expectation.
std::string ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The temporary stream is closed at the end of the statement, so the text is written out before a
// process started next reads the file.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Changes the first occurrence only. When `from` is not found the test fails but goes on with the
// text unchanged, so an edit that no longer matches its source cannot pass for a broken level.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A copy of the game's assets whose levels and dictionaries a test may break.
class AssetsCopy {
public:
    AssetsCopy()
    {
        // Real copies, because the tests overwrite and delete files here; through a link they
        // would change the source tree.
        for (const char* folder : {"Levels", "Dictionaries"})
            fs::copy(sourceAssets / folder, Root() / folder, fs::copy_options::recursive);
        // These folders are not written to by the tests, so links to the originals are enough.
        for (const char* folder : {"Themes", "Art", "Resources"})
            fs::create_directory_symlink(sourceAssets / folder, Root() / folder);
    }

    fs::path Root() const { return folder_.Path(); }
    fs::path Level(int number) const
    {
        // Pads to two digits: 3 gives level-03.json and 12 gives level-12.json.
        return Root() / "Levels" / ((number < 10 ? "level-0" : "level-") + std::to_string(number) + ".json");
    }

private:
    TestSupport::TempFolder folder_;
};

struct BrokenLevel {
    const char* what;
    std::string text;              // the level file
    std::string expected;          // the problem as named after the file: "field: problem"
    std::string dictionary = {};   // a dictionary of its own, "name\tjson"
};

// A small level of the test's own ("so" down, "sao" across, "ao" down through its o) and its
// dictionary, broken in every way a level file can be: malformed, out of range or inconsistent.
const char* const baseDictionary = R"({"WordHintPairs": [{"Word": "sao"}, {"Word": "ao"}, {"Word": "so"}]})";
// y grows upwards, so a word that runs down steps to lower y: "ao" from (2, 1) ends on (2, 0), the
// o of "sao". The flattened letters are rows of GridWidth cells from the top, with "$" for an
// empty cell: "$$a", "sao", "o$$". A change to a word must be matched there, or the level is
// refused for its stale grid instead of the fault under test.
const char* const baseLevel = R"({
  "GameName": "Màn 3", "ColorTheme": "Standard", "Dictionary": "broken-base",
  "WordHintsAvailable": 1, "LetterHintsAvailable": 2, "DescriptionHintsAvailable": 1,
  "CompletionPointTimeCurve": {"Keys": [
    {"Time": 0.0, "Value": 1.0, "InTangent": 0.0, "OutTangent": 0.0},
    {"Time": 2.0, "Value": 0.0, "InTangent": 0.0, "OutTangent": 0.0}]},
  "ExpectedTimeCompletion": 50, "MaxBonusTimeScore": 500, "ScorePerWordFound": 100, "StreakScoreIncrement": 20,
  "PrioritizeLongestWordHint": false,
  "WordVectors": [
    {"Word": "so", "OriginPosition": [0, 0], "IsDown": true},
    {"Word": "sao", "OriginPosition": [0, 0], "IsDown": false},
    {"Word": "ao", "OriginPosition": [2, 1], "IsDown": true}
  ],
  "GridWidth": 3,
  "FlattenedLetterLayout": ["$", "$", "a", "s", "a", "o", "o", "$", "$"]
})";

// Three numbers here are worked out from the base level. The maximum score is 3 × 6000000 for the
// words, 60 for the streak and 500 for time: 18000560, beyond 2^24 = 16777216, up to which a float
// holds each whole number. 4294967296 is 2^32, one more than 32 bits can hold. The wheel needs the
// ten letters of "bcdeghiklo" plus s and a, which makes 12.
std::vector<BrokenLevel> BrokenLevels()
{
    const std::string base = baseLevel;
    // Must match the text in baseLevel character for character. It is the last of the three words,
    // which is why the expected messages speak of WordVectors[2].
    const std::string ao = R"({"Word": "ao", "OriginPosition": [2, 1], "IsDown": true})";
    const auto withAo = [&](const std::string& vector) { return Replaced(base, ao, vector); };
    // For cases that need a dictionary of their own. The name given here must be the one before
    // the tab in the entry's dictionary, since Break names the file after that.
    const auto withDictionary = [&](const std::string& name, const std::string& vector) {
        return Replaced(Replaced(base, "\"broken-base\"", "\"" + name + "\""), ao, vector);
    };
    // The moved "ao" shows how the placement cases differ. Across from (1, 0) it lies on the a and
    // o of "sao", the same direction over the same cells. Down from (1, 1) its o lands on the a at
    // (1, 0). Down from (0, 1) its o lands on (0, 0), where "so" and "sao" already cross; the
    // letters differ too, but the expected message is the one about the third word. In the last
    // two cases the words fail on case: "ſ" upper-cases to "S", which lower-cases to "s", and "ß"
    // becomes "SS", then "ss".
    return {
        {"not JSON", base.substr(0, base.size() / 2), "not valid JSON"},
        {"an unknown member", Replaced(base, "\"ScorePerWordFound\"", "\"ScorePerWordFund\""), "ScorePerWordFund: unknown member"},
        {"a word not in its dictionary", withAo(R"({"Word": "oa", "OriginPosition": [2, 1], "IsDown": true})"),
         "WordVectors[2].Word: \"oa\" is not a word of dictionary broken-base"},
        {"a cell claimed twice along a line", withAo(R"({"Word": "ao", "OriginPosition": [1, 0], "IsDown": false})"),
         "WordVectors[2]: \"ao\" runs along \"sao\" (WordVectors[1]) over cell (1, 0)"},
        {"crossings that disagree", withAo(R"({"Word": "ao", "OriginPosition": [1, 1], "IsDown": true})"),
         "WordVectors[2]: \"ao\" crosses \"sao\" (WordVectors[1]) at (1, 0) with a different letter: \"o\" against \"a\""},
        {"three words on one cell", withAo(R"({"Word": "ao", "OriginPosition": [0, 1], "IsDown": true})"),
         "WordVectors[2]: claims cell (0, 0), which \"so\" (WordVectors[0]) and \"sao\" (WordVectors[1]) already share"},
        {"a word apart from the crossword", withAo(R"({"Word": "ao", "OriginPosition": [9, 9], "IsDown": true})"),
         "WordVectors[2]: \"ao\" is not joined to the crossword of \"so\" (WordVectors[0])"},
        {"a word lying far away", withAo(R"({"Word": "ao", "OriginPosition": [2, 5000], "IsDown": true})"),
         "WordVectors[2].OriginPosition: lies farther than 1000 cells from the origin"},
        {"no layout", R"({"Dictionary": "broken-base"})", "WordVectors: no crossword layout is stored"},
        {"a stale letter grid", Replaced(base, "\"GridWidth\": 3", "\"GridWidth\": 1"),
         "GridWidth, FlattenedLetterLayout: do not match the word vectors"},
        {"a missing dictionary", Replaced(base, "\"broken-base\"", "\"missing\""), "Dictionary: no dictionary file Dictionaries/missing.json"},
        {"a negative hint count", Replaced(base, "\"LetterHintsAvailable\": 2", "\"LetterHintsAvailable\": -1"),
         "LetterHintsAvailable: must be between 0 and 99 (is -1)"},
        {"a score beyond 32 bits", Replaced(base, "\"MaxBonusTimeScore\": 500", "\"MaxBonusTimeScore\": 4294967296"),
         "MaxBonusTimeScore: is out of range"},
        {"a maximum score a float cannot hold", Replaced(base, "\"ScorePerWordFound\": 100", "\"ScorePerWordFound\": 6000000"),
         "ScorePerWordFound, StreakScoreIncrement, MaxBonusTimeScore: give 3 words a maximum score of 18000560"},
        {"no expected time", Replaced(base, "\"ExpectedTimeCompletion\": 50", "\"ExpectedTimeCompletion\": 0"),
         "ExpectedTimeCompletion: must be between 1 and 86400 (is 0)"},
        {"a bonus factor above one", Replaced(base, R"({"Time": 0.0, "Value": 1.0,)", R"({"Time": 0.0, "Value": 7.0,)"),
         "CompletionPointTimeCurve.Keys[0].Value: must be between 0 and 1 (is 7)"},
        {"a one-letter word", withDictionary("broken-short", R"({"Word": "o", "OriginPosition": [2, 0], "IsDown": true})"),
         "WordVectors[2].Word: \"o\" has 1 letter; a word needs at least 2",
         "broken-short\t{\"WordHintPairs\": [{\"Word\": \"so\"}, {\"Word\": \"sao\"}, {\"Word\": \"o\"}]}"},
        {"more letters than the wheel lays out",
         withDictionary("broken-wheel", R"({"Word": "bcdeghiklo", "OriginPosition": [2, 9], "IsDown": true})"),
         "WordVectors: the wheel needs 12 letters; it lays out at most 10",
         "broken-wheel\t{\"WordHintPairs\": [{\"Word\": \"so\"}, {\"Word\": \"sao\"}, {\"Word\": \"bcdeghiklo\"}]}"},
        {"a long s", withDictionary("broken-long-s", ao),
         "Dictionaries/broken-long-s.json: WordHintPairs[1].Word: does not read back the same after upper-casing and lower-casing",
         "broken-long-s\t{\"WordHintPairs\": [{\"Word\": \"so\"}, {\"Word\": \"ſao\"}, {\"Word\": \"ao\"}]}"},
        {"a sharp s", withDictionary("broken-sharp-s", ao),
         "Dictionaries/broken-sharp-s.json: WordHintPairs[2].Word: does not read back the same after upper-casing and lower-casing",
         "broken-sharp-s\t{\"WordHintPairs\": [{\"Word\": \"so\"}, {\"Word\": \"sao\"}, {\"Word\": \"ßa\"}]}"},
    };
}

// Level n + 2 of the copy is broken level n; the level after the last has no file.
int LevelOf(size_t brokenIndex) { return static_cast<int>(brokenIndex) + 2; }

// Level 1 is left as it was, so the game still has a level to play. With 20 entries the broken
// levels are 2 to 21.
void Break(const AssetsCopy& assets, const std::vector<BrokenLevel>& broken)
{
    WriteFile(assets.Root() / "Dictionaries" / "broken-base.json", baseDictionary);
    for (size_t i = 0; i < broken.size(); ++i) {
        WriteFile(assets.Level(LevelOf(i)), broken[i].text);
        if (const std::string& dictionary = broken[i].dictionary; !dictionary.empty()) {
            // Splits at the first tab: "broken-short\t{...}" becomes
            // Dictionaries/broken-short.json holding the JSON after the tab.
            const size_t tab = dictionary.find('\t');
            WriteFile(assets.Root() / "Dictionaries" / (dictionary.substr(0, tab) + ".json"), dictionary.substr(tab + 1));
        }
    }
    // Leaves a gap in the numbering, level 22 for 20 entries, to show that later levels do not
    // move down into it.
    fs::remove(assets.Level(LevelOf(broken.size())));
}

struct ProcessRun {
    // Also stays -1 when the command could not be started, so a check for 0 or 1 fails in both
    // cases.
    int status = -1;  // -1: ended by a signal
    std::string output;
};

// The command goes through the shell, so paths in it must be quoted. Error output is joined to
// standard output, which lets a test find a message on either stream.
ProcessRun Execute(const std::string& command)
{
    ProcessRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    // Reads until the output ends, before pclose waits for the process. A line longer than the
    // buffer arrives in pieces that are joined again here.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep spaces and other shell characters literal; the path itself must hold no
// single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Both texts must stand on one line, the fragment somewhere after the start, so a message about
// one file cannot satisfy the check for another. The start may follow a log prefix.
bool HasLine(const std::string& output, const std::string& start, const std::string& fragment)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(start);
        if (at != std::string::npos && line.find(fragment, at + start.size()) != std::string::npos)
            return true;
    }
    return false;
}

// Mend: every broken level is refused when the game loads it, naming its file and field, the level
// after a missing file keeps its own number, the game plays on, and validate says the same.
TEST(BrokenLevelsTest, TheGameRefusesEveryBrokenLevelByFileAndFieldAndPlaysOn)
{
    const AssetsCopy assets;
    const std::vector<BrokenLevel> broken = BrokenLevels();
    Break(assets, broken);
    // A fresh data folder keeps progress saved by other runs out of this one.
    const TestSupport::TempFolder data;
    const ProcessRun game = Execute(Quoted(WORDCONNECT_EXECUTABLE) + " --assets " + Quoted(assets.Root()) + " --data-dir '" +
                             data.Path().string() + "' --autoplay 1");
    EXPECT_EQ(game.status, 0) << game.output;
    // The report for level 1 shows that it was played through, not merely that the process ended
    // with 0.
    EXPECT_TRUE(HasLine(game.output, "{\"level\": 1,", "\"stars\": ")) << game.output;
    const ProcessRun validate = Execute(Quoted(WORDCONNECT_AUTHOR_EXECUTABLE) + " validate " + Quoted(assets.Root() / "Levels"));
    EXPECT_EQ(validate.status, 1) << validate.output;

    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i].what);
        const std::string file = assets.Level(LevelOf(i)).string();
        EXPECT_TRUE(HasLine(game.output, "Level refused: " + file + ": ", broken[i].expected)) << game.output;
        EXPECT_TRUE(HasLine(validate.output, file + ": ", broken[i].expected)) << validate.output;
    }
    EXPECT_TRUE(HasLine(game.output, "Level " + std::to_string(LevelOf(broken.size())) + " is unavailable: ", " numbers it"))
        << game.output;
}

TEST(BrokenLevelsTest, AutoplayOnABrokenFirstLevelSaysSoAndEndsCleanly)
{
    const AssetsCopy assets;
    // -3 is below the lowest hint count allowed, and this time it is the very level autoplay is
    // asked for.
    WriteFile(assets.Level(1), "{\"Dictionary\": \"level-01\", \"WordHintsAvailable\": -3}");
    const TestSupport::TempFolder data;
    const ProcessRun game = Execute(Quoted(WORDCONNECT_EXECUTABLE) + " --assets " + Quoted(assets.Root()) + " --data-dir '" +
                             data.Path().string() + "' --autoplay 1");
    // 1 is an exit by the game itself; a crash would give -1 or another status.
    EXPECT_EQ(game.status, 1) << game.output;
    EXPECT_TRUE(HasLine(game.output, "wordconnect: autoplay: ",
                        "level 1 cannot be played: its level file is missing or was refused (see the log)"))
        << game.output;
}

// A base class rather than a member of the test: bases are built in the order listed, so the copy
// exists before ShellFixture is given its path, and it outlives the fixture.
struct BrokenAssets {
    AssetsCopy assets;
};

// The level select over a copy whose level 1 is refused and whose level 2 has no file.
class UnavailableLevelTest : protected BrokenAssets, public ShellFixture {
protected:
    UnavailableLevelTest() : ShellFixture(Prepared(assets)) {}

    // Static, since it runs while the fixture's base is still to be built; it works on the copy
    // passed in and must finish breaking it before the game loads it.
    static fs::path Prepared(const AssetsCopy& copy)
    {
        // Puts a minus sign before the number, so 50 would become -50, below the minimum of 1.
        WriteFile(copy.Level(1), Replaced(ReadFile(copy.Level(1)), "\"ExpectedTimeCompletion\": ", "\"ExpectedTimeCompletion\": -"));
        fs::remove(copy.Level(2));
        return copy.Root();
    }
};

// Mend: a level the game cannot play is marked on the level select and cannot be started; the
// levels after it keep their numbers and contents.
TEST_F(UnavailableLevelTest, TheLevelSelectMarksTheLevelAndPressingItStartsNothing)
{
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(ButtonFor(level)->UnavailableMark()->activeSelf());
        EXPECT_FALSE(ButtonFor(level)->ClickableButton()->interactable());
        EXPECT_FALSE(ButtonFor(level)->StarsParent()->activeSelf());
        // The unavailable mark stands alone: the lock is hidden even on level 2, although level 1
        // has not been completed.
        EXPECT_FALSE(ButtonFor(level)->LockImage()->gameObject()->activeSelf());
    }
    EXPECT_FALSE(ButtonFor(3)->UnavailableMark()->activeSelf());
    Click(ButtonFor(1)->gameObject());
    // Gives a start that is delayed by an animation time to show itself before the checks.
    host.StepSeconds(1.0f);
    EXPECT_FALSE(controller->IsGameActive());
    EXPECT_TRUE(handler->IsLevelSelectionVisible());

    // Neither level can be played here, so their completion is stored directly; the screen must
    // then be refreshed and rebuilt before level 3 is opened.
    ProgressStore::CompleteLevel(1, 1.0f);
    ProgressStore::CompleteLevel(2, 1.0f);
    Screen().RefreshProgress();
    WaitForRebuild();
    player->OpenLevel(3);
    // The name comes from level 3's own file, so the gap at level 2 has not shifted the contents.
    EXPECT_EQ(controller->Configuration()->GameName(), u"Màn 3");
}

}  // namespace
}  // namespace ShellTests
