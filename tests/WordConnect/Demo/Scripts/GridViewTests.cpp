/*
 * Plays small crossword levels on the game screen and checks the letter grid that results: which
 * cells exist and in what order, which words share a tile, and how a tile looks once its word is
 * found or its letter hinted. A typical test starts a level, acts through the wheel or the
 * controller, lets the host step time and then compares the tiles with the state colours they
 * report. The game state changes at once while colours and scales need frames to follow, so the
 * stepping in between matters. The authoring test starts no game and drives the grid manager by
 * hand.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/Image.h"
#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordLetterGrid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

// Compares channel by channel, so a failure names the channel that is off. The tolerance absorbs
// float rounding, and alpha counts too: a letter with the right colour that is still transparent
// fails.
void ExpectNear(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class GridViewTest : public ScreenFixture {
protected:
    // Names come in sibling order, the order in which the layout group receives its cells, so
    // comparing the lists checks placement as well as content.
    std::vector<std::string> ChildNames(const GridLayoutGroup& container) const
    {
        std::vector<std::string> names;
        for (Transform* child : container.transform()->children())
            names.push_back(child->gameObject()->name());
        return names;
    }
    // The word must be on the grid and written exactly as in the level, lower case here, because
    // the comparison does not fold case. A restart rebuilds the grid, so look the tile up again
    // afterwards instead of keeping the reference.
    WordTile& Tile(const std::u16string& word) const
    {
        const auto& tiles = grid->WordTiles();
        return **std::find_if(tiles.begin(), tiles.end(), [&](const auto& tile) { return tile->WordHint->Word == word; });
    }
};

// "tone" down from (0, 0); "two" across ending on its o, so the grid starts two columns left of it.
TEST_F(GridViewTest, AGridStartingLeftOfTheFirstWordHoldsEveryCellInColumnOrder)
{
    Start(MakeLevel({{u"tone", 0, 0, true, u""}, {u"two", -2, -1, false, u""}}));
    // Cell names count from the grid's lower left corner. The lowest level coordinates are x = -2
    // (the t of "two") and y = -3 (the e of "tone"), so names are shifted by 2 and 3: the t of
    // "two" at (-2, -1) becomes [0, 2]. Columns run left to right, each from its top cell down.
    const std::vector<std::string> expected{
        "Block [0, 3]", "Letter [0, 2]", "Block [0, 1]", "Block [0, 0]",
        "Block [1, 3]", "Letter [1, 2]", "Block [1, 1]", "Block [1, 0]",
        "Letter [2, 3]", "Letter [2, 2]", "Letter [2, 1]", "Letter [2, 0]",
    };
    EXPECT_EQ(ChildNames(*grid->GridLayout()), expected);
    // The three columns x = -2 to 0, not the four rows.
    EXPECT_EQ(grid->GridLayout()->constraintCount(), 3);
    const auto& letters = *grid->GameLayout().GridLetters();
    EXPECT_EQ(letters, CrosswordLetterGrid::Build(*grid->GameLayout().WordVectors()));
    // Cells without a letter still exist as children and hold their place in the layout; a clear
    // colour keeps them from being seen.
    EXPECT_EQ(Find("Canvas/Safe Area/Grid Scroll View/Viewport/Grid/Block [0, 0]")->GetComponent<Image>()->color(), Color::Clear());
}

TEST_F(GridViewTest, ACrossingCellIsOneTileThatBelongsToBothWords)
{
    Start(StoneLevel());
    WordTile& stone = Tile(u"stone");
    WordTile& notes = Tile(u"notes");
    // The n is the fourth letter of "stone" and the first of "notes", hence index 3 here and 0
    // below. Comparing pointers proves it is one tile and not two with the same letter.
    LetterTile* shared = stone.LetterTiles()[3].get();
    EXPECT_EQ(notes.LetterTiles()[0].get(), shared);
    EXPECT_EQ(shared->LetterDisplay->text(), "N");
    EXPECT_EQ(stone.OverlappingWordTile(shared), &notes);
    EXPECT_EQ(notes.OverlappingWordTile(shared), &stone);
    EXPECT_EQ(grid->LetterTiles().size(), 11u);  // 5 + 5 + 3 letters less two crossings
}

TEST_F(GridViewTest, AFoundWordTakesTheFoundColoursWithAPulseAlongItsLetters)
{
    Start(StoneLevel());
    LetterTile* first = Tile(u"set").LetterTiles()[0].get();
    LetterTile* last = Tile(u"set").LetterTiles()[2].get();
    EXPECT_EQ(last->LetterDisplay->color().a, 0.0f) << "letters are invisible until found";
    Spell(u"set");
    // Read after the spelling because GetStateColors answers for the state the tile is in now. The
    // drawn colours get there during the loop below.
    const auto [foundText, foundTile] = last->GetStateColors();
    float peak = 1.0f;
    // The tiles turn once the word's letters have flown to them.
    const int frames = 60 + static_cast<int>(std::ceil(grid->FoundRevealDelay() * 60.0f));
    // Steps single frames so that the top of the pulse is seen; one long step would show just the
    // scale it ends on. The count is one second at 60 frames each, plus the delay before the
    // reveal: a delay of 0.5 s would give 90 frames.
    for (int frame = 0; frame < frames; ++frame) {
        host.Step();
        peak = std::max(peak, last->transform()->localScale().x);
    }
    EXPECT_GT(peak, 1.01f);
    EXPECT_EQ(last->transform()->localScale().x, 1.0f);
    ExpectNear(last->LetterDisplay->color(), foundText);
    ExpectNear(last->BackgroundImage->color(), foundTile);
    ExpectNear(first->BackgroundImage->color(), foundTile);  // the crossing cell with stone too
    // The shared s is found through "set", but one found letter must not make the whole of "stone"
    // found.
    EXPECT_FALSE(Tile(u"stone").IsFound());
}

TEST_F(GridViewTest, UpdatesWaitWhileTheSelectionIsNotEmpty)
{
    Start(StoneLevel());
    WordTile& set = Tile(u"set");
    // The state is edited directly, past the controller, so the test hands it to the tile itself
    // through GameStateUpdated.
    auto& state = *controller->WordConnectState();
    state.CorrectlyAddedWords.push_back(u"SET");  // listed in another case: still found
    state.CurrentWordInput.push_back(controller->AvailableLetters().front());
    set.GameStateUpdated(state);
    EXPECT_FALSE(set.IsFound());
    state.ClearInput();
    set.GameStateUpdated(state);
    EXPECT_TRUE(set.IsFound());
}

TEST_F(GridViewTest, AHintedLetterThatIsAlsoFoundShowsTheFoundColours)
{
    Start(StoneLevel());
    controller->RevealLetterHint();
    host.StepSeconds(1.0f);
    // Which letter the hint picks is left open, so the tile is searched for by its flag.
    const auto hinted = std::find_if(grid->LetterTiles().begin(), grid->LetterTiles().end(),
                                     [](const auto& tile) { return tile->IsHinted; });
    ASSERT_NE(hinted, grid->LetterTiles().end());
    LetterTile* tile = hinted->get();
    const auto [hintedText, hintedTile] = tile->GetStateColors();
    ExpectNear(tile->LetterDisplay->color(), hintedText);
    const auto& words = grid->WordTiles();
    // On a crossing cell two words contain the tile. The first will do, as spelling either one
    // finds the letter.
    const auto owner = std::find_if(words.begin(), words.end(), [tile](const auto& word) { return word->ContainsLetterTile(tile); });
    Spell(Text::ToUpper((*owner)->WordHint->Word));
    host.StepSeconds(1.0f);
    ASSERT_TRUE(tile->IsFound);
    const auto [foundText, foundTile] = tile->GetStateColors();
    // Guards the checks that follow: if both states had the same colour, they would pass without
    // the tile having changed.
    EXPECT_NE(foundTile, hintedTile);
    ExpectNear(tile->BackgroundImage->color(), foundTile);
    ExpectNear(tile->LetterDisplay->color(), foundText);
}

// Mend: a word whose letters hints have all revealed (here its last through a crossing word's word
// hint) is found by hint at that moment: found colours, one word fewer left, and no points for
// spelling it afterwards.
TEST_F(GridViewTest, AWordHintsRevealWholeIsFoundAtOnce)
{
    auto level = StoneLevel();
    level->SetPrioritizeLongestWordHint(true);  // the word hint takes stone, the first of the longest
    Start(level);
    for (const auto& hint : controller->WordConnectState()->HintOptions) {
        // Indexes 1 and 2 are the e and the t. The s is left for the word hint, which reveals it
        // as part of "stone".
        if (hint->Word == u"set") {
            hint->SetLetterRevealed(1);  // as two earlier letter hints would have
            hint->SetLetterRevealed(2);
        }
    }
    driver.Click(*FindRect("Canvas/Safe Area/Wheel Panel/Word Hint"));
    // One click finds two of the three words: "stone" by the hint itself and "set" because its
    // last hidden letter was the shared s.
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Words Left/Value"), "1");
    host.StepSeconds(1.0f);
    WordTile& set = Tile(u"set");
    ASSERT_TRUE(set.IsFound());
    for (const auto& letter : set.LetterTiles())
        ExpectNear(letter->BackgroundImage->color(), letter->GetStateColors().second);
    EXPECT_TRUE(set.LetterTiles()[1]->IsFound);
    Spell(u"set");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Score/Value"), "0");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Words Left/Value"), "1");
    // "notes" is still to be found, so the level must go on.
    EXPECT_TRUE(controller->IsGameActive());
}

TEST_F(GridViewTest, AuthoringGeneratesAndSavesALayoutWithoutAGame)
{
    grid->SetAuthoringMode(true);
    auto level = MakeLevel({});
    for (const char16_t* word : {u"stone", u"notes", u"tones", u"one", u"set"})
        level->DictionaryAsset()->WordHintPairs.push_back(std::make_shared<WordHintPair>(WordHintPair{word, u""}));
    // The steps build on each other: the level supplies the dictionary, generating places its
    // words, building makes the tiles and saving writes the layout back to the level. The checks
    // compare with the number of words placed, not with five.
    grid->ChangeGameConfiguration(level);
    grid->GenerateNewVectorLayout();
    grid->BuildActiveLayouts();
    grid->SaveLayoutToGameData();

    const auto& vectors = *grid->GameLayout().WordVectors();
    ASSERT_FALSE(vectors.empty());
    EXPECT_EQ(level->WordVectors().size(), vectors.size());
    const LetterGrid expected = CrosswordLetterGrid::Build(vectors);
    EXPECT_EQ(*level->CrosswordLetters(), expected);
    EXPECT_FALSE(grid->GridLayout()->gameObject()->activeSelf()) << "no playing grid in authoring";
    const auto* previewGrid = Find("Canvas/Safe Area/Grid Scroll View/Viewport/Preview Grid");
    ASSERT_TRUE(previewGrid->activeSelf());
    // One child for each cell of the rectangle, letter or not.
    EXPECT_EQ(previewGrid->transform()->childCount(), expected.Width() * expected.Height());
    EXPECT_EQ(grid->WordTiles().size(), vectors.size());
}

TEST_F(GridViewTest, ARestartRebuildsTheGridFromScratchAndKeepsTheClueMarker)
{
    Start(StoneLevel());
    controller->RevealDescriptiveHint();
    Spell(u"set");
    host.StepSeconds(0.2f);
    // Taken before the restart, so that it tells whether this very object survives. A new search
    // could find a replacement.
    const Ref<GameObject> marker = Find("Hint Indicator");
    controller->ForceRestart();
    host.StepSeconds(1.0f);
    EXPECT_TRUE(marker) << "the marker left the cells before they were destroyed";
    EXPECT_FALSE(marker->activeSelf());
    // "stone" and "notes" span five cells each way: 11 letters and 14 blocks. Cells left over from
    // before the restart would push the count above 25.
    EXPECT_EQ(grid->GridLayout()->transform()->childCount(), 5 * 5);
    EXPECT_TRUE(std::none_of(grid->WordTiles().begin(), grid->WordTiles().end(), [](const auto& tile) { return tile->IsFound(); }));
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Words Left/Value"), "3");
    // Spelling the word again shows that the rebuilt tiles still follow the game.
    Spell(u"set");
    EXPECT_TRUE(Tile(u"set").IsFound());
}

// The tiles listen to the controller: a grid that is gone must not be reached by the next word.
TEST_F(GridViewTest, ADestroyedGridHearsNothingWhenTheNextWordIsSpelled)
{
    Start(StoneLevel());
    DestroyImmediate(grid->gameObject());
    // The fixture's pointer would otherwise still name the destroyed object.
    grid = nullptr;
    Spell(u"set");
    host.StepSeconds(0.5f);
    EXPECT_EQ(controller->WordConnectState()->CorrectlyAddedWords.size(), 1u);
}

}  // namespace
}  // namespace ScreenTests
