/*
 * Checks that a date alone decides the daily puzzle: the author tool, this process and parallel
 * threads must all produce the same bytes for it. One generator, loaded from the real assets on
 * first use, serves most of the tests, while those about bad input build their own small data in
 * memory or in a temporary folder. A whole year of levels is also held to the rules on size,
 * words, clues and uniqueness, and failures must name the file or the date at fault.
 */
#include "WordConnect/AuthorToolRun.h"
#include "WordConnect/Daily/DailyPuzzle.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/DataScripts/LevelValidator.h"
#include "WordConnect/Runtime/Scripts/WheelLetters.h"
#include "WordConnect/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace Vyn::WordConnect::Daily {
namespace {

using namespace Testing;

std::filesystem::path Assets() { return std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets"; }

std::filesystem::path Golden(const std::string& name)
{
    return std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "tests/WordConnect/Daily/golden" / name;
}

// Read as binary so that line endings reach the comparison untouched. A file that cannot be opened
// gives an empty string, so a missing golden file shows up as a mismatch.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

const DailyPuzzle& Puzzle()
{
    // Loaded on the first call and then shared by reference for the rest of the run. Initialising
    // a local static is thread-safe in C++, and the threads test relies on Generate leaving no
    // state behind between days.
    static const DailyPuzzle puzzle = DailyPuzzle::Load(Assets());
    return puzzle;
}

// For known good dates only: the optional is dereferenced without a check, so text that Parse
// refuses would be undefined behaviour here.
DailyDate Day(const std::string& text) { return *DailyDate::Parse(text); }

std::vector<std::u16string> Answers(const WordConnectConfigurationData& level)
{
    std::vector<std::u16string> answers;
    for (const WordVector& vector : level.WordVectors())
        answers.push_back(vector.WordHintPair->Word);
    return answers;
}

TEST(DailyPuzzleTest, TheSameDayPrintsTheSameBytesInTwoProcessesAsInThisOne)
{
    TempFolder folder;
    const ToolRun first = Author(folder, {"daily", "--date", "2026-12-25"});
    // The second run names the assets folder that the first one leaves to the tool's default, so
    // both routes must lead to the same data.
    const ToolRun second = Author(folder, {"daily", "--date", "2026-12-25", "--assets", Assets().string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out, Puzzle().LevelJson(Day("2026-12-25")));
    EXPECT_EQ(Author(folder, {"daily", "--dictionary", "--date", "2026-12-25"}).out, Puzzle().DictionaryJson(Day("2026-12-25")));
}

TEST(DailyPuzzleTest, ThePrintedFilesAreALevelTheValidateCommandPasses)
{
    TempFolder folder;
    const ToolRun level = Author(folder, {"daily", "--date", "2027-03-08"});
    const ToolRun dictionary = Author(folder, {"daily", "--date", "2027-03-08", "--dictionary"});
    folder.Write("assets/Levels/daily.json", level.out);
    // The file name has to match the dictionary asset that the level names, which is "daily-" and
    // the date.
    folder.Write("assets/Dictionaries/daily-2027-03-08.json", dictionary.out);
    const ToolRun validate = Author(folder, {"validate", (folder.Path() / "assets/Levels/daily.json").string()});
    EXPECT_EQ(validate.exitCode, 0) << validate.out << validate.err;
}

TEST(DailyPuzzleTest, MatchesTheGoldenFilesOfAFewDays)
{
    for (const std::string day : {"2026-01-01", "2027-06-15", "2028-02-29"}) {
        // Compared byte for byte, so even a change in spacing or key order fails. The dictionary
        // files come from the same command with --dictionary added.
        EXPECT_EQ(Puzzle().LevelJson(Day(day)), ReadFile(Golden(day + ".level.json")))
            << "after a deliberate change: wordconnect-author daily --date " << day << " > tests/WordConnect/Daily/golden/" << day
            << ".level.json";
        EXPECT_EQ(Puzzle().DictionaryJson(Day(day)), ReadFile(Golden(day + ".dictionary.json"))) << day;
    }
}

TEST(DailyPuzzleTest, EveryDayOfAYearIsAValidLevelOfAnswerWordsWithTheirCluesAndNoDayRepeatsAnother)
{
    const auto words = WordList::Load(Assets() / WordList::RelativePath);
    const auto clues = ClueBank::Load(Assets() / ClueBank::RelativePath);
    std::set<std::string> levels;
    std::set<std::vector<std::u16string>> answerSets;
    DailyDate day = Day("2027-01-01");
    // 2027 has 365 days, so the 366 steps end on 2028-01-01 and cover both New Year's days.
    for (int i = 0; i < 366; ++i, day = day.Next()) {
        const auto level = Puzzle().Generate(day);
        const std::string name = day.ToString();
        // Comparing with an empty list, instead of asking whether it is empty, lets a failure
        // print the problems themselves.
        EXPECT_EQ(LevelValidator::Problems(*level), std::vector<LevelValidator::Problem>{}) << name;
        const std::vector<std::u16string> answers = Answers(*level);
        EXPECT_GE(answers.size(), 5u) << name;
        EXPECT_LE(answers.size(), 8u) << name;
        const size_t wheel = WheelLetters::FromWords(answers).size();
        EXPECT_GE(wheel, 5u) << name;
        EXPECT_LE(wheel, 7u) << name;
        for (const WordVector& vector : level->WordVectors()) {
            EXPECT_EQ(words->TagOf(vector.WordHintPair->Word), WordList::Tag::Answer) << name;
            EXPECT_EQ(clues->ClueOf(vector.WordHintPair->Word), vector.WordHintPair->Hint) << name;
        }
        EXPECT_EQ(level->DictionaryAsset()->AssetName, "daily-" + name);
        levels.insert(Puzzle().LevelJson(day));
        // Sorted so that the same words in another order count as the same set. Different JSON
        // alone would not prove a new puzzle, since the same answers could be laid out
        // differently.
        std::vector<std::u16string> sorted = answers;
        std::sort(sorted.begin(), sorted.end());
        answerSets.insert(sorted);
    }
    EXPECT_EQ(levels.size(), 366u);
    EXPECT_EQ(answerSets.size(), 366u);
}

TEST(DailyPuzzleTest, LevelsMadeOnSeveralThreadsAtOnceAreThoseMadeOneByOne)
{
    // Made first, on this thread, as the reference. Days 20,500 to 20,539 are 2026-02-16 to
    // 2026-03-27.
    std::vector<std::string> alone;
    for (int i = 0; i < 40; ++i)
        alone.push_back(Puzzle().LevelJson(DailyDate::FromDaysSinceEpoch(20'500 + i)));
    // Sized before any thread starts, so the references they capture stay valid, and each thread
    // appends only to its own list.
    std::vector<std::vector<std::string>> together(4);
    std::vector<std::thread> threads;
    for (auto& made : together) {
        threads.emplace_back([&made] {
            for (int i = 0; i < 40; ++i)
                made.push_back(Puzzle().LevelJson(DailyDate::FromDaysSinceEpoch(20'500 + i)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& made : together)
        EXPECT_EQ(made, alone);
}

TEST(DailyPuzzleTest, LoadNamesTheMissingOrMalformedFile)
{
    TempFolder folder;
    try {
        // Both files are missing here, and the error must name the word list.
        DailyPuzzle::Load(folder.Path());
        FAIL() << "loaded without a word list";
    } catch (const AssetError& error) {
        EXPECT_NE(error.File().find("vi-words.json"), std::string::npos) << error.what();
    }
    std::filesystem::create_directories(folder.Path() / "Words");
    // The real word list is copied in, so the only thing left to fail is the clue file, whose
    // single entry has a word but no clue.
    std::filesystem::copy_file(Assets() / WordList::RelativePath, folder.Path() / WordList::RelativePath);
    folder.Write(std::string(ClueBank::RelativePath), R"({"Language": "vi", "Clues": [{"Word": "ai"}]})");
    try {
        DailyPuzzle::Load(folder.Path());
        FAIL() << "loaded a clue without a clue";
    } catch (const AssetError& error) {
        EXPECT_NE(error.File().find("vi-clues.json"), std::string::npos) << error.what();
    }
    const ToolRun run = Author(folder, {"daily", "--date", "2027-01-01", "--assets", folder.Path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("vi-clues.json"), std::string::npos) << run.err;
}

TEST(DailyPuzzleTest, AWordListTooSmallForAPuzzleIsAClearError)
{
    // Three words cannot fill a puzzle of at least five answers. Generate must then throw an error
    // with the date in it, not return a smaller level.
    const WordList words(u"vi", {u"anh", u"em", u"nhà"}, {}, {});
    const ClueBank clues(u"vi", {{u"anh", u"a"}, {u"em", u"b"}, {u"nhà", u"c"}});
    try {
        DailyPuzzle(words, clues).Generate(Day("2027-01-01"));
        FAIL() << "made a puzzle of three words";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no daily puzzle for 2027-01-01"), std::string::npos) << error.what();
    }
}

TEST(DailyPuzzleTest, TheAuthorCommandRefusesABadDateOrArgument)
{
    TempFolder folder;
    // 2027 is no leap year, so its 29 February is refused like any malformed date.
    const std::vector<std::vector<std::string>> refused{
        {"daily"}, {"daily", "--date"}, {"daily", "--date", "2027-02-29"}, {"daily", "--date", "27-01-01"},
        {"daily", "--date", "2027-01-01", "extra"}, {"daily", "--date", "2027-01-01", "--seed", "3"},
        {"daily", "--date", "2027-01-01", "--assets", (folder.Path() / "nothing").string()}};
    for (const auto& arguments : refused) {
        const ToolRun run = Author(folder, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back();
        // Nothing may reach standard output on failure, because that stream is what gets
        // redirected into a level file.
        EXPECT_TRUE(run.out.empty()) << arguments.back();
        EXPECT_EQ(run.err.rfind("wordconnect-author: ", 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace Vyn::WordConnect::Daily
