/*
 * Follows bonus words from the word list file, through the rule that decides which words count for
 * a level, to their effect during play. The play tests give the manager a small list and a fake
 * book, start a level, spell words on the wheel and then compare the game state, the book and the
 * events. The sources are set in SetUp, before the level starts, because earlier finds are already
 * in the state once it has started. A word submitted afterwards may be an answer, a bonus word or
 * a wrong word, and the streak shows which.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Text.h"
#include "TempFolder.h"
#include "TestLevel.h"
#include "WheelSpelling.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetError.h"
#include "WordConnect/Runtime/Scripts/AssetFiles/AssetLibrary.h"
#include "WordConnect/Runtime/Scripts/BonusWords.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Words = std::vector<std::u16string>;

// The wheel of anh and nhà holds a, n, h, à once each.
std::shared_ptr<const WordList> SmallList()
{
    // The lists are in the UTF-16 order that WordList::Load demands of a file: à follows na
    // because its code is above every plain letter. ana is there as a listed word needing two a.
    return std::make_shared<WordList>(u"vi", Words{u"ana", u"anh", u"hà", u"nhà"}, Words{u"ha", u"na", u"à"}, Words{u"àn"});
}

TEST(WordListTest, LooksUpEachWordsTag)
{
    const auto list = SmallList();
    EXPECT_EQ(list->TagOf(u"anh"), WordList::Tag::Answer);
    EXPECT_EQ(list->TagOf(u"na"), WordList::Tag::Bonus);
    EXPECT_EQ(list->TagOf(u"àn"), WordList::Tag::Rejected);
    EXPECT_EQ(list->TagOf(u"xyz"), std::nullopt);
    EXPECT_EQ(list->TagOf(u"Anh"), std::nullopt);  // the list is lower case, compared exactly
}

TEST(WordListTest, TheShippedListLoadsWithEveryWordInOneList)
{
    AssetLibrary library(std::filesystem::path(WORDCONNECT_SOURCE_DIR) / "assets");
    const auto list = library.FindWordList();
    // Stops here on null, since the lines below dereference the list.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Language(), u"vi");
    EXPECT_EQ(list->TagOf(u"thác"), WordList::Tag::Answer);
    // A lower bound and not an exact count, so that the list can change without breaking the test.
    EXPECT_GT(list->Words(WordList::Tag::Bonus).size(), 1000u);
    // Compares pointers: a second load would give an equal list at another address.
    EXPECT_EQ(library.FindWordList(), list);  // loaded once
}

// A repeat breaks the same strictly rising order as a misplaced word, so both give one message.
// The last two cases, a list left out and an unknown key, look just for the key's name in the
// message.
TEST(WordListTest, AFileThatCannotBeSearchedIsRefusedNamingTheList)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Language": "vi", "A": ["ba", "an"], "B": [], "X": []})", "A[1]: \"an\" is out of UTF-16 order or repeated"},
        {R"({"Language": "vi", "A": ["an", "an"], "B": [], "X": []})", "A[1]: \"an\" is out of UTF-16 order or repeated"},
        {R"({"Language": "vi", "A": ["an"], "B": [], "X": ["an"]})", "X: \"an\" is in more than one list"},
        {R"({"Language": "vi", "A": [], "B": []})", "X"},
        {R"({"Language": "vi", "A": [], "B": [], "X": [], "Y": []})", "Y"},
    };
    TempFolder folder;
    for (const auto& [text, problem] : cases) {
        const auto file = folder.Write("vi-words.json", text);
        try {
            WordList::Load(file);
            // Reached when Load did not throw. The failure is noted and the remaining cases still
            // run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what() << "\nfor " << text;
        }
    }
}

TEST(BonusWordsTest, AListedWordOfTwoLettersOrMoreThatTheWheelSpellsAndIsNoAnswer)
{
    // The answers do two jobs: they are excluded as bonus words, and their letters make up the
    // wheel. anh and nhà both need an n, yet the wheel has one, as a letter is there as often as a
    // single answer needs it.
    const BonusWords bonus(SmallList(), {u"anh", u"nhà"});
    const std::vector<std::pair<std::u16string, bool>> cases{
        {u"hà", true},    // an answer word of the list
        {u"na", true},    // a bonus word of the list
        {u"anh", false},  // an answer of the level
        {u"àn", false},   // rejected
        {u"nh", false},   // not in the list
        {u"à", false},    // one letter
        {u"ana", false},  // two a on a wheel of one
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(bonus.IsBonusWord(word), expected) << Engine::Text::ToUtf8(word);
    // Words of both tags come in one sorted sequence: hà is an answer word of the list, and ha and
    // na are bonus words.
    EXPECT_EQ(bonus.All(), (Words{u"ha", u"hà", u"na"}));
}

// Keeps what the controller hands over, and answers with what earlier plays left.
class FakeBook : public IBonusWordBook {
public:
    // Indexing the map adds an empty entry for a level without earlier plays, so such a level
    // returns no words.
    std::vector<std::u16string> FoundIn(int levelNumber) override { return earlier[levelNumber]; }
    // Appends without looking for repeats, so a word handed over twice would show up twice.
    void Record(int levelNumber, const std::u16string& word) override { recorded.emplace_back(levelNumber, word); }

    std::map<int, Words> earlier;
    std::vector<std::pair<int, std::u16string>> recorded;
};

// Plays a level on a real manager. What the manager reports through BonusWordSpelled is gathered
// in spelled, and what it hands over for keeping is gathered in the book.
class BonusWordPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = Engine::GameObject::Create("Game")->AddComponent<WordConnectManager>();
        manager->SetBonusWordSources(SmallList(), book);
        manager->BonusWordSpelled.Subscribe([this](const std::u16string& word, bool before) { spelled.emplace_back(word, before); });
    }

    void Start()
    {
        // The rows are four apart, so the words do not touch. The tests leave hàn unspelled, which
        // keeps the level incomplete after anh and nhà.
        auto level = Level({{u"anh", {0, 0}, false}, {u"nhà", {0, 4}, false}, {u"hàn", {0, 8}, false}});
        // The number is the key under which the book is asked and told about words.
        level->SetLevelNumber(7);
        manager->StartGame(level);
    }

    void Spell(const std::u16string& word) { SpellOnWheel(*manager, word); }

    WordConnectState& State() const { return *manager->WordConnectState(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine::TestHost host;
    std::shared_ptr<FakeBook> book = std::make_shared<FakeBook>();
    WordConnectManager* manager = nullptr;
    std::vector<std::pair<std::u16string, bool>> spelled;
};

// anh starts a streak of 1, both spellings of hà leave it there, and nhà makes it 2. The second hà
// is still announced, now as found before, but is not recorded again.
TEST_F(BonusWordPlayTest, ABonusWordIsRecordedOnceAndNeitherEndsNorExtendsTheStreak)
{
    Start();
    Spell(u"anh");
    Spell(u"hà");
    Spell(u"hà");
    Spell(u"nhà");
    EXPECT_EQ(State().BonusWordsFound, (Words{u"hà"}));
    EXPECT_EQ(book->recorded, (std::vector<std::pair<int, std::u16string>>{{7, u"hà"}}));
    EXPECT_EQ(spelled, (std::vector<std::pair<std::u16string, bool>>{{u"hà", false}, {u"hà", true}}));
    EXPECT_EQ(State().CorrectlyAddedWords, (Words{u"anh", u"nhà"}));
    EXPECT_EQ(State().CorrectAnswerStreak, 2);
    // 100 for each of the two answers and nothing for the bonus word.
    EXPECT_EQ(State().CurrentScore, 200);
    EXPECT_EQ(State().CurrentStreakBonusScore, 20);  // nhà continued the run anh began
}

// The submission's own report: a bonus word is its fourth outcome, told after BonusWordSpelled,
// with no points and the streak as it was.
TEST_F(BonusWordPlayTest, ABonusWordIsASubmissionOfItsOwnOutcome)
{
    std::vector<std::string> heard;
    std::vector<WordSubmission> told;
    manager->BonusWordSpelled.Subscribe([&heard](const std::u16string&, bool) { heard.push_back("BonusWordSpelled"); });
    manager->WordSubmitted.Subscribe([&heard, &told](const WordSubmission& submission) {
        heard.push_back("WordSubmitted");
        told.push_back(submission);
    });
    Start();
    Spell(u"anh");
    Spell(u"hà");
    Spell(u"hà");
    ASSERT_EQ(told.size(), 3u);
    // anh causes one event. Each spelling of hà causes two, with BonusWordSpelled first.
    EXPECT_EQ(heard, (std::vector<std::string>{"WordSubmitted", "BonusWordSpelled", "WordSubmitted", "BonusWordSpelled", "WordSubmitted"}));
    // Entry 0 is anh; entries 1 and 2 are the two spellings of hà, which report the streak of 1
    // that anh left.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(told[i].outcome, WordSubmission::Outcome::Bonus);
        EXPECT_EQ(told[i].pointsAwarded, 0);
        EXPECT_EQ(told[i].streak, 1);
    }
    EXPECT_FALSE(told[1].bonusWordFoundBefore);
    EXPECT_TRUE(told[2].bonusWordFoundBefore);
}

TEST_F(BonusWordPlayTest, ARejectedWordANonWordAndOneLetterAreWrongWordsAsBefore)
{
    for (const std::u16string word : {u"àn", u"nh", u"à"}) {
        // Ends the round before, so that each word meets a fresh game. In the first round there is
        // no game to stop yet.
        manager->ForceStop();
        Start();
        // Brings the streak to 1, since without it the fall to 0 would not show.
        Spell(u"anh");
        Spell(word);
        EXPECT_EQ(State().CorrectAnswerStreak, 0) << Engine::Text::ToUtf8(word);
        EXPECT_TRUE(State().BonusWordsFound.empty());
    }
    // The book and the event list are not emptied between rounds, so these two lines cover all
    // three words.
    EXPECT_TRUE(book->recorded.empty());
    EXPECT_TRUE(spelled.empty());
}

TEST_F(BonusWordPlayTest, EarlierPlaysBonusWordsShowAndCountAsFoundWhileTheyAreStillBonusWords)
{
    // anh became an answer since, and nh was never a word: neither shows.
    book->earlier[7] = {u"na", u"anh", u"nh"};
    // Belongs to another level. If it leaked into level 7, hà would be reported below as found
    // before.
    book->earlier[8] = {u"hà"};
    Start();
    EXPECT_EQ(State().BonusWordsFound, (Words{u"na"}));
    Spell(u"na");
    Spell(u"hà");
    // na was found in an earlier play and is announced as such without being recorded again; hà is
    // new to this level and goes into the book.
    EXPECT_EQ(spelled, (std::vector<std::pair<std::u16string, bool>>{{u"na", true}, {u"hà", false}}));
    EXPECT_EQ(book->recorded, (std::vector<std::pair<int, std::u16string>>{{7, u"hà"}}));
}

}  // namespace
}  // namespace Vyn::WordConnect
