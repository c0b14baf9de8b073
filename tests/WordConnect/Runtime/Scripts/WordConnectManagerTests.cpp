/*
 * Plays levels through the manager's public calls, from start through spelling, hints, pausing and
 * resuming to the final result. The fixture subscribes to the manager's events and writes their
 * names into one list, so tests can compare the order in which things are told. Results and
 * submissions are kept in lists of their own. Tests that use Start see only events raised after
 * the level began, and a level has to end before another can start on the same manager.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Text.h"
#include "WordConnect/Runtime/Scripts/Support/TestLevel.h"
#include "WordConnect/Runtime/Scripts/Support/WheelSpelling.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vyn::WordConnect {
namespace {

using namespace Testing;
using Words = std::vector<std::u16string>;

class WordConnectManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = Engine::GameObject::Create("Game")->AddComponent<WordConnectManager>();
        manager->Initialized.Subscribe([this] { events.push_back("Initialized"); });
        manager->BuildGame.Subscribe([this] { events.push_back("BuildGame"); });
        manager->Started.Subscribe([this] { events.push_back("Started"); });
        manager->StateUpdated.Subscribe([this](const WordConnectState&) { events.push_back("StateUpdated"); });
        // Notes whether the level still counted as active when this was raised. The tests expect
        // plain "Cleanup", so the manager has to become inactive first.
        manager->Cleanup.Subscribe([this] { events.push_back(manager->IsGameActive() ? "Cleanup(active)" : "Cleanup"); });
        manager->Finish.Subscribe([this](WordConnectResult result) {
            events.push_back("Finish");
            results.push_back(result);
        });
    }

    // Submissions are told in `events` too.
    void HearSubmissions()
    {
        // Not part of SetUp because it adds entries to `events`, which other tests compare or
        // count exactly. Call it once per test, or each submission is recorded twice.
        manager->WordSubmitted.Subscribe([this](const WordSubmission& submission) {
            events.push_back("WordSubmitted");
            submissions.push_back(submission);
        });
    }

    void Start(const std::vector<Placement>& placements, float bonusFactor = 0.5f)
    {
        // Ignored while a level is active: a test that starts a second level has to stop or finish
        // the first.
        manager->StartGame(Level(placements, bonusFactor));
        // Drops the start events; `results` keeps what earlier levels left.
        events.clear();
    }

    // Looked up on each call because a start or restart replaces the state. It can still be read
    // after the level has finished.
    WordConnectState& State() const { return *manager->WordConnectState(); }

    void Spell(const std::u16string& word) { SpellOnWheel(*manager, word); }

    // Leaves only the given letter of an entry hidden.
    void RevealAllBut(const std::u16string& word, int hiddenIndex)
    {
        for (const auto& hint : State().HintOptions) {
            if (hint->Word != word)
                continue;
            for (int i = 0; i < static_cast<int>(word.size()); ++i) {
                // Sets the flag on the entry itself, past the state and manager: no event, no
                // balance spent, and the entry stays open.
                if (i != hiddenIndex)
                    hint->SetLetterRevealed(i);
            }
        }
    }

    // Declared first, so it exists before SetUp creates the game object and outlives the other
    // fields.
    Engine::TestHost host;
    WordConnectManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<WordConnectResult> results;
    std::vector<WordSubmission> submissions;
};

// Four words that cross nothing: the controller does not look at the grid for spelling.
const std::vector<Placement> fourWords{{u"anh", {0, 0}, false}, {u"em", {0, 4}, false}, {u"nhà", {0, 8}, false}, {u"mẹ", {0, 12}, false}};

TEST(WheelLettersTest, EachLetterOccursAsOftenAsInTheWordUsingItMost)
{
    // Letters come in the order in which they are first needed. "moon" brings m, o, o, n; "room"
    // needs no more than those two o's and adds only r. "ab" brings one b, and "bb" adds the
    // second.
    const std::vector<std::pair<Words, std::u16string>> cases{
        {{u"moon", u"room"}, u"moonr"},
        {{u"see", u"eel"}, u"seel"},
        {{u"ab", u"bb"}, u"abb"},
        {{u"anh", u"Anh"}, u"anhA"},  // exact letters: case matters
        {{u"nhà", u"nha"}, u"nhàa"},
    };
    for (const auto& [words, expected] : cases) {
        const auto letters = WordConnectManager::GetAllLettersFromWords(words);
        EXPECT_EQ(std::u16string(letters.begin(), letters.end()), expected);
    }
}

TEST_F(WordConnectManagerTest, StartRaisesTheThreeStartEventsInOrderAndBuildsTheWheel)
{
    manager->StartGame(Level(CartTaTo()));
    EXPECT_EQ(events, (std::vector<std::string>{"Initialized", "BuildGame", "Started"}));
    EXPECT_TRUE(manager->IsGameActive());
    EXPECT_EQ(State().WordsInCrossword, (Words{u"cart", u"ta", u"to"}));
    // "cart" brings four letters, "ta" needs nothing new and "to" adds the o. Each input carries
    // its position on the wheel.
    EXPECT_EQ(manager->AvailableLetters(), (std::vector<LetterInput>{{0, u'c'}, {1, u'a'}, {2, u'r'}, {3, u't'}, {4, u'o'}}));
    EXPECT_EQ(WordConnectManager::Instance(), manager);
}

TEST_F(WordConnectManagerTest, StartWhileActiveChangesNothing)
{
    Start(CartTaTo());
    const auto state = manager->WordConnectState();
    const auto configuration = manager->Configuration();
    manager->StartGame(Level(fourWords));
    EXPECT_TRUE(events.empty());
    // Compares pointers: the same state object is still in place, not an equal new one.
    EXPECT_EQ(manager->WordConnectState(), state);
    EXPECT_EQ(manager->Configuration(), configuration);
}

TEST_F(WordConnectManagerTest, LevelWithoutALayoutIsNotStarted)
{
    Engine::LogCapture log;
    manager->StartGame(Level({}));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager->IsGameActive());
    EXPECT_TRUE(log.Contains("no crossword layout"));
}

TEST_F(WordConnectManagerTest, DraggingBackRemovesTheLastLetterAndRevisitsAreIgnored)
{
    Start(CartTaTo());
    const auto& wheel = manager->AvailableLetters();
    manager->HandleLetterInput(wheel[1]);
    manager->HandleLetterInput(wheel[3]);
    manager->HandleLetterInput(wheel[1]);  // back onto the previous button
    EXPECT_EQ(State().CurrentWordInput, std::vector<LetterInput>{wheel[1]});
    manager->HandleLetterInput(wheel[3]);
    manager->HandleLetterInput(wheel[4]);
    manager->HandleLetterInput(wheel[1]);  // in the input, but not the previous one
    manager->HandleLetterInput(LetterInput(9, u'?'));  // not a letter
    EXPECT_EQ(State().GetCurrentWordInput(), u"ATO");
    // Five inputs changed the word (a, t, back to a, t, o) and raised one update each; the two
    // ignored ones raised none.
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(WordConnectManagerTest, SpelledWordIsFoundInAnyCaseAndRecordedLowerCased)
{
    Start(fourWords);
    const std::u16string upper = u"NHÀ";
    // Passed in directly because the wheel holds these letters in lower case. The positions 10 to
    // 12 are no wheel buttons; they only have to differ, or a letter would count as a revisit.
    for (size_t i = 0; i < upper.size(); ++i)
        manager->HandleLetterInput(LetterInput(static_cast<int32_t>(10 + i), upper[i]));
    manager->SubmitWord();
    EXPECT_EQ(State().CorrectlyAddedWords, Words{u"nhà"});
    EXPECT_EQ(State().CurrentScore, 100);
    EXPECT_TRUE(State().CurrentWordInput.empty());
    Spell(u"nhà");  // again: ends the streak, adds nothing
    EXPECT_EQ(State().CorrectlyAddedWords, Words{u"nhà"});
    EXPECT_EQ(State().CorrectAnswerStreak, 0);
    EXPECT_EQ(State().CurrentScore, 100);
}

TEST_F(WordConnectManagerTest, AWrongOrRepeatedWordEndsTheStreak)
{
    // The second word of a run earns 20 and the third 40, so three in a row make 60. After the
    // wrong "mà", "em" begins a new run with no bonus and "nhà" is its second word, hence 20.
    const std::vector<std::pair<Words, int>> cases{
        {{u"anh", u"em"}, 20},
        {{u"anh", u"em", u"nhà"}, 60},
        {{u"anh", u"mà", u"em"}, 0},
        {{u"anh", u"anh", u"em"}, 0},
        {{u"anh", u"mà", u"em", u"nhà"}, 20},
    };
    for (const auto& [submissions, streakBonus] : cases) {
        // Every round leaves its level unfinished, and the next Start would be ignored without
        // this.
        manager->ForceStop();
        Start(fourWords);
        for (const std::u16string& word : submissions)
            Spell(word);
        EXPECT_EQ(State().CurrentStreakBonusScore, streakBonus) << submissions.size();
    }
}

TEST_F(WordConnectManagerTest, LastWordScoresTheExampleAndEventsEndInOrder)
{
    Start(fourWords);
    for (const std::u16string& word : Words{u"anh", u"em", u"nhà"})
        Spell(word);
    Spell(u"mẹ");
    // The last update comes while the state is complete, then the level is cleaned up, and the
    // result is told last.
    EXPECT_EQ((std::vector<std::string>(events.end() - 3, events.end())), (std::vector<std::string>{"StateUpdated", "Cleanup", "Finish"}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].displayScore, 770.0f);  // 400 words + 120 streak + 250 time bonus
    // 1020 is the best possible score: 400 for words, 20 + 40 + 60 for the streak and the full
    // time bonus of 500, of which the flat curve at 0.5 grants half.
    EXPECT_FLOAT_EQ(results[0].finalScore, 770.0f / 1020.0f);
    EXPECT_FALSE(manager->IsGameActive());
}

TEST_F(WordConnectManagerTest, ALevelAwardingNoPointsStillFinishesFullySolved)
{
    auto level = Level(fourWords);
    level->SetScorePerWordFound(0);
    level->SetStreakScoreIncrement(0);
    level->SetMaxBonusTimeScore(0);
    // Started directly instead of through Start, since the scoring has to be set before the level
    // begins.
    manager->StartGame(level);
    for (const std::u16string& word : Words{u"anh", u"em", u"nhà", u"mẹ"})
        Spell(word);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].displayScore, 0.0f);
    EXPECT_EQ(results[0].finalScore, 1.0f);  // not 0 / 0
}

TEST_F(WordConnectManagerTest, PlayTimeIsWholeSecondsOfUnpausedPlay)
{
    Start(fourWords);
    // Fractions are cut off, not rounded: 59.9 gives 59.
    host.AdvanceRealTime(59.9);
    manager->ForceFinish();

    Start(fourWords);
    host.AdvanceRealTime(10.0);
    manager->Pause();
    // Passes while paused, so the second result is 10 + 5 = 15 seconds.
    host.AdvanceRealTime(30.0);
    manager->Continue();
    host.AdvanceRealTime(5.0);
    manager->ForceFinish();

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].timeTaken, 59.0f);
    EXPECT_EQ(results[1].timeTaken, 15.0f);
}

TEST_F(WordConnectManagerTest, LetterHintNeverPicksALetterAFoundCrossingWordShows)
{
    Start(CartTaTo());
    // With both crossing words found, "cart" is the only open entry, and only its c and r don't
    // show on the grid yet.
    Spell(u"ta");
    Spell(u"to");
    const auto cart = State().HintOptions.front();
    manager->RevealLetterHint();
    EXPECT_FALSE(cart->LetterRevealed[1]);  // a, shown by ta
    EXPECT_FALSE(cart->LetterRevealed[3]);  // t, shown by to
    // Exactly one of the two is revealed, whichever the hint picked.
    EXPECT_NE(cart->LetterRevealed[0], cart->LetterRevealed[2]);
    manager->RevealLetterHint();
    EXPECT_EQ(State().LetterHintBalance, -2);
    // c and r were the only candidates: the word now shows whole, so it is found and the level ends.
    EXPECT_EQ(State().CorrectlyAddedWords, (Words{u"ta", u"to", u"cart"}));
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WordConnectManagerTest, CrossingLetterHintCompletesBothWordsAndTheLevel)
{
    Start({{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}});
    // Index 1 is the a in both words, and both lie on cell (1, 0). Revealing it in one entry has
    // to complete the other as well.
    RevealAllBut(u"cart", 1);
    RevealAllBut(u"ta", 1);
    manager->RevealLetterHint();  // whichever entry it picks, its one candidate is the shared a
    // Both words are completed under a single update.
    EXPECT_EQ(events, (std::vector<std::string>{"StateUpdated", "Cleanup", "Finish"}));
    EXPECT_TRUE(State().HintOptions.empty());
    EXPECT_EQ(State().CompletelyHintedWords.size(), 2u);
    EXPECT_EQ(State().CorrectlyAddedWords.size(), 2u);
    // Words completed by hints earn no points.
    EXPECT_EQ(State().CurrentScore, 0);
}

// Mend: a word that hints show whole is found by hint at once, as a word hint finds it, before the
// update the views draw from; spelling it afterwards earns nothing.
TEST_F(WordConnectManagerTest, AWordHintsShowWholeIsFoundAtOnceWithoutPoints)
{
    Start(CartTaTo());
    RevealAllBut(u"to", 1);
    Spell(u"ta");
    // Leaves the hint no choice but "to". "cart" is still not found, so the level goes on after
    // the reveal.
    manager->WordConnectState()->HintOptions.erase(State().HintOptions.begin());  // leave only "to"
    // Runs after the fixture's own handler, so each update adds two names. "ta" alone makes one
    // found word; the count is 2 only if "to" was recorded before the update was raised.
    manager->StateUpdated.Subscribe([this](const WordConnectState& state) {
        events.push_back(state.CorrectlyAddedWords.size() == 1 ? "not yet recorded" : "recorded");
    });
    events.clear();
    manager->RevealLetterHint();
    EXPECT_EQ((std::vector<std::string>{events.begin(), events.begin() + 2}), (std::vector<std::string>{"StateUpdated", "recorded"}));
    EXPECT_EQ(State().CorrectlyAddedWords, (Words{u"ta", u"to"}));
    EXPECT_EQ(State().CompletelyHintedWords.back()->Word, u"to");

    // A crossing word that a word hint fills up is found by hint too, and takes no points.
    auto level = Level({{u"cart", {0, 0}, false}, {u"ta", {1, 1}, true}, {u"dust", {0, 10}, false}});
    level->SetPrioritizeLongestWordHint(true);
    manager->ForceStop();
    manager->StartGame(level);
    // "dust" crosses nothing and gives 100 points and a streak of 1, which the hints below must
    // leave as they are.
    Spell(u"dust");
    const int32_t streakBefore = State().CorrectAnswerStreak;
    // Only the a that "ta" shares with "cart" stays hidden, so revealing "cart" also completes
    // "ta".
    RevealAllBut(u"ta", 1);
    // "cart" has four hidden letters against one in "ta". Both words are found by this one hint,
    // which ends the level.
    manager->RevealWordHint();  // cart: the most hidden letters
    EXPECT_EQ(State().CorrectlyAddedWords, (Words{u"dust", u"cart", u"ta"}));
    EXPECT_EQ(State().CurrentScore, 100);
    EXPECT_EQ(State().CorrectAnswerStreak, streakBefore);
    EXPECT_FALSE(manager->IsGameActive());
}

TEST_F(WordConnectManagerTest, LetterHintSkipsEntriesWithNothingLeftToRevealAndIsKeptWhenNoneHas)
{
    Start(CartTaTo());
    Spell(u"ta");
    // The one letter hidden in "cart" already shows on the grid, so this entry has no candidate
    // and the hint has to go to "to".
    RevealAllBut(u"cart", 1);  // its a shows through ta
    const auto cart = State().HintOptions[0];
    const auto to = State().HintOptions[1];
    manager->RevealLetterHint();
    EXPECT_FALSE(cart->LetterRevealed[1]);
    EXPECT_EQ(std::count(to->LetterRevealed.begin(), to->LetterRevealed.end(), true), 1);
    EXPECT_EQ(State().LetterHintBalance, -1);

    State().HintOptions.pop_back();  // only cart is left, with no candidate letter
    events.clear();
    manager->RevealLetterHint();
    // A hint with nothing to reveal is neither spent nor announced.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(State().LetterHintBalance, -1);
    EXPECT_FALSE(cart->LetterRevealed[1]);
}

TEST_F(WordConnectManagerTest, LongestWordHintTakesTheFirstOfEqualEntriesAndRevealsCrossings)
{
    // "cart" and "dust" tie with four letters, and "cart" comes first. "ta" runs down from (1, 6),
    // so its a lies on (1, 5), the a of "cart".
    auto level = Level({{u"ab", {0, 0}, false}, {u"cart", {0, 5}, false}, {u"ta", {1, 6}, true}, {u"dust", {0, 10}, false}});
    level->SetPrioritizeLongestWordHint(true);
    manager->StartGame(level);
    manager->RevealWordHint();
    EXPECT_EQ(State().CorrectlyAddedWords, Words{u"cart"});
    EXPECT_EQ(State().CompletelyHintedWords.front()->Word, u"cart");
    // With "cart" gone the open entries are "ab", "ta" and "dust".
    const auto& ta = State().HintOptions[1];
    EXPECT_EQ(ta->Word, u"ta");
    EXPECT_EQ(ta->LetterRevealed, (std::vector<bool>{false, true}));
    EXPECT_EQ(State().WordHintBalance, -1);
}

TEST_F(WordConnectManagerTest, ShownClueBlocksFurtherCluesUntilItsWordIsFound)
{
    Start({{u"cart", {0, 0}, false, u"a small wagon"}, {u"to", {3, 0}, true, u""}});
    manager->RevealDescriptiveHint();
    ASSERT_NE(State().CurrentRevealedDescriptiveHint, nullptr);
    EXPECT_EQ(State().CurrentRevealedDescriptiveHint->Word, u"cart");  // "to" has no clue
    // The clue of "cart" is still on show, so this request is refused and the balance stays at -1.
    manager->RevealDescriptiveHint();
    EXPECT_EQ(State().DescriptiveHintBalance, -1);
    Spell(u"cart");
    EXPECT_EQ(State().CurrentRevealedDescriptiveHint, nullptr);
    // Only "to" is open, and its empty clue counts as shown already.
    manager->RevealDescriptiveHint();  // no clue left
    EXPECT_EQ(State().DescriptiveHintBalance, -1);

    // Mend: a word found by a hint takes its clue away too, so the next clue can be taken.
    auto level = Level({{u"cart", {0, 0}, false, u"a small wagon"}, {u"ta", {1, 1}, true, u"thanks"}});
    level->SetPrioritizeLongestWordHint(true);
    manager->ForceStop();
    manager->StartGame(level);
    // The hint may pick either clue, so the level is restarted until it picks that of "cart". No
    // clue is shown at first, so the body runs at least once, and the null check has to come
    // before the word is read.
    while (!State().CurrentRevealedDescriptiveHint || State().CurrentRevealedDescriptiveHint->Word != u"cart") {
        manager->ForceRestart();
        manager->RevealDescriptiveHint();
    }
    // Finds "cart" as the longest word. In "ta" only the crossing a is revealed, so that entry
    // stays open and its clue can be taken next.
    manager->RevealWordHint();
    EXPECT_EQ(State().CurrentRevealedDescriptiveHint, nullptr);
    manager->RevealDescriptiveHint();
    ASSERT_NE(State().CurrentRevealedDescriptiveHint, nullptr);
    EXPECT_EQ(State().CurrentRevealedDescriptiveHint->Word, u"ta");
}

TEST_F(WordConnectManagerTest, RewardedHintCountsOnlyWhileALevelRuns)
{
    Start(fourWords);
    manager->GrantRewardedLetterHint();
    EXPECT_EQ(State().LetterHintBalance, 1);
    manager->ForceFinish();
    events.clear();
    // No level runs any more: the balance of the finished state stays at 1 and no update is
    // raised.
    manager->GrantRewardedLetterHint();
    EXPECT_EQ(State().LetterHintBalance, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(WordConnectManagerTest, PauseAndContinueActOnlyWhileActiveAndRestartBeginsAfresh)
{
    std::vector<std::string> pauses;
    manager->Paused.Subscribe([&] { pauses.push_back("Paused"); });
    manager->Continued.Subscribe([&] { pauses.push_back("Continued"); });
    // No level has started, so this isn't told.
    manager->Pause();
    Start(fourWords);
    manager->Pause();
    // Pausing again while paused is told again, which is why "Paused" is expected twice.
    manager->Pause();
    manager->Continue();
    EXPECT_EQ(pauses, (std::vector<std::string>{"Paused", "Paused", "Continued"}));
    Spell(u"anh");
    // Holding the old state keeps its address in use, so the pointer comparison below can't be
    // fooled by a new state placed there.
    const auto before = manager->WordConnectState();
    events.clear();
    manager->ForceRestart();
    // A restart cleans up and starts again without "Finish", so no result is added either.
    EXPECT_EQ(events, (std::vector<std::string>{"Cleanup", "Initialized", "BuildGame", "Started"}));
    EXPECT_NE(manager->WordConnectState(), before);
    EXPECT_TRUE(State().CorrectlyAddedWords.empty());
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Vyn::WordConnect

namespace Vyn::WordConnect {
namespace {

using Outcome = WordSubmission::Outcome;

// Each submission tells what became of it, after the state update it caused: the points it
// earned are exactly what the score grew by, and the streak is the run after it.
TEST_F(WordConnectManagerTest, EverySubmissionTellsItsOutcomePointsAndStreak)
{
    struct Case {
        std::u16string word;
        Outcome outcome;
        int32_t points;
        int32_t streak;
    };
    // The cases run in one level and build on each other. "em" earns 100 + 20 as the second word
    // of a run; the wrong "mà" resets the streak, the repeated "anh" keeps it at 0, and "nhà"
    // begins a new run with 100.
    const std::vector<Case> cases{
        {u"anh", Outcome::Found, 100, 1},   {u"em", Outcome::Found, 120, 2},        {u"mà", Outcome::Wrong, 0, 0},
        {u"anh", Outcome::AlreadyFound, 0, 0}, {u"nhà", Outcome::Found, 100, 1},
    };
    HearSubmissions();
    Start(fourWords);
    for (const Case& c : cases) {
        // Word points and streak bonus are kept in separate totals, and a submission reports their
        // sum.
        const int32_t before = State().CurrentScore + State().CurrentStreakBonusScore;
        // Cleared for each word, so the checks below see this submission alone.
        events.clear();
        submissions.clear();
        Spell(c.word);
        ASSERT_EQ(submissions.size(), 1u);
        const WordSubmission& told = submissions.front();
        EXPECT_EQ(told.outcome, c.outcome) << Engine::Text::ToUtf8(c.word);
        EXPECT_EQ(told.word, c.word);
        EXPECT_EQ(told.letters.size(), c.word.size());
        EXPECT_EQ(told.pointsAwarded, c.points);
        EXPECT_EQ(told.pointsAwarded, State().CurrentScore + State().CurrentStreakBonusScore - before);
        EXPECT_EQ(told.streak, c.streak);
        EXPECT_EQ((std::vector<std::string>(events.end() - 2, events.end())), (std::vector<std::string>{"StateUpdated", "WordSubmitted"}));
    }
    // The last word: told before the level stops and finishes.
    Spell(u"mẹ");
    EXPECT_EQ((std::vector<std::string>(events.end() - 4, events.end())),
              (std::vector<std::string>{"StateUpdated", "WordSubmitted", "Cleanup", "Finish"}));
}

TEST_F(WordConnectManagerTest, WordsCompletedByHintsAndEmptySubmissionsTellNothing)
{
    HearSubmissions();
    Start(fourWords);
    // Nothing has been entered, so there is no word to tell about.
    manager->SubmitWord();
    // The four words cross nothing, so this finds exactly one of them.
    manager->RevealWordHint();
    for (const auto& hint : State().HintOptions)
        RevealAllBut(hint->Word, 0);
    // Each open entry has one letter left, so whichever the hint picks is completed: the second
    // found word.
    manager->RevealLetterHint();
    EXPECT_TRUE(submissions.empty());
    EXPECT_EQ(State().CorrectlyAddedWords.size(), 2u);
}

TEST_F(WordConnectManagerTest, RemovingTheLastLetterTakesBackOneAtATime)
{
    Start(fourWords);
    manager->RemoveLastLetterInput();
    // Without a letter to remove, not even an update is raised.
    EXPECT_TRUE(events.empty()) << "nothing to take back";
    const auto& wheel = manager->AvailableLetters();
    manager->HandleLetterInput(wheel[0]);
    manager->HandleLetterInput(wheel[1]);
    manager->RemoveLastLetterInput();
    ASSERT_EQ(State().CurrentWordInput.size(), 1u);
    EXPECT_EQ(State().CurrentWordInput[0], wheel[0]);
    manager->RemoveLastLetterInput();
    EXPECT_TRUE(State().CurrentWordInput.empty());
    EXPECT_EQ(events.back(), "StateUpdated");
}

// The same play twice: once straight through, once saved after its first word, left for a minute
// and taken up again by a fresh start of the level. Both finish with the same result.
TEST_F(WordConnectManagerTest, AResumedLevelScoresAsOneUninterruptedPlay)
{
    // Plays the level once and returns its result. The steps before and after the break are the
    // same in both runs, so any difference in the result comes from saving and resuming.
    const auto play = [this](bool interrupted) {
        manager->ForceStop();
        const auto level = Level(fourWords, 1.0f);
        level->SetCompletionPointTimeCurve(Engine::AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}}));  // falls over 60 s
        manager->StartGame(level);
        host.StepSeconds(7.3f);
        Spell(u"anh");
        Spell(u"em");
        host.StepSeconds(4.1f);
        if (interrupted) {
            // Goes through the JSON text, so the resumed run depends on what the text carries and
            // not on the live state.
            const auto record = SuspendedLevel::FromJson(SuspendedLevel::Of(State(), manager->GameTimer().ElapsedSeconds()).ToJson());
            // Ends the level before the minute passes, which leaves the manager free to resume it.
            manager->ForceStop();
            host.AdvanceRealTime(60.0);  // away
            manager->ResumeGame(level, *record);
            EXPECT_TRUE(manager->IsResumedLevel());
            // The next word continues this run; if the streak were lost, "nhà" would earn no bonus
            // and the results would differ.
            EXPECT_EQ(State().CorrectAnswerStreak, 2);
        }
        host.StepSeconds(9.6f);
        Spell(u"nhà");
        Spell(u"mẹ");
        return results.back();
    };
    const WordConnectResult straight = play(false);
    const WordConnectResult resumed = play(true);
    EXPECT_EQ(resumed, straight);
    // 7.3 + 4.1 + 9.6 = 21 seconds of play.
    EXPECT_EQ(resumed.timeTaken, 21.0f) << "the minute away is not play time";
    // After 21 of 60 seconds the curve is down to about 0.65, so the time bonus is near 325 of
    // 500. A clock that began again on resuming would give more.
    EXPECT_LT(resumed.displayScore, 400.0f + 120.0f + 500.0f) << "the time bonus of 21 s, not of 0 s";
}

TEST_F(WordConnectManagerTest, ARecordOfAnotherLevelIsIgnoredAndTheLevelStartsAfresh)
{
    Start(fourWords);
    Spell(u"anh");
    const SuspendedLevel record = SuspendedLevel::Of(State(), 12.0);
    manager->ForceStop();
    // The record lists the words of `fourWords`, which don't fit this level.
    manager->ResumeGame(Level(CartTaTo()), record);
    EXPECT_TRUE(manager->IsGameActive());
    EXPECT_FALSE(manager->IsResumedLevel());
    EXPECT_TRUE(State().CorrectlyAddedWords.empty());
    // The 12 seconds of the refused record aren't taken over either.
    EXPECT_LT(manager->GameTimer().ElapsedSeconds(), 1.0);
}

}  // namespace
}  // namespace Vyn::WordConnect
