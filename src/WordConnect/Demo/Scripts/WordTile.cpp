/*
 * Turns game state updates into colour changes and animations on the letter tiles of one word. An
 * update reaches GameStateUpdated, which checks the word against the found words and then against
 * the hints; each check marks the tiles concerned and either animates them or just recolours them
 * when they are not on screen. SetupTile has to run before the first update, because timings are
 * read from the grid manager. Crossing words share tiles, so the IsHinted flag lives on the tile
 * and not on the word.
 */
#include "WordConnect/Demo/Scripts/WordTile.h"

#include "Engine/Core/Text.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"

#include <algorithm>
#include <stdexcept>

namespace Vyn::WordConnect::Demo {
namespace {

// Active in the whole hierarchy, so a tile under an inactive parent counts as not visible.
bool IsVisible(const LetterTile& tile) { return tile.gameObject()->activeInHierarchy(); }

}  // namespace

std::shared_ptr<WordTile> WordTile::CreateWordTile(std::shared_ptr<WordHintPair> wordHintPair)
{
    auto tile = std::make_shared<WordTile>();
    tile->WordHint = std::move(wordHintPair);
    return tile;
}

void WordTile::SetupTile(WordConnectGridManager* gridManager) { _gridManager = gridManager; }

void WordTile::AddLetter(LetterTile* letterTile) { _letterTiles.emplace_back(letterTile); }

void WordTile::ConnectOverlappingWordTile(LetterTile* letterTile, WordTile* wordTile)
{
    // One crossing word per tile: lookups stop at the first match, so a second entry could not be
    // reached.
    if (OverlappingWordTile(letterTile))
        throw std::invalid_argument("WordTile: the letter tile already has a crossing word");
    _overlappingElements.emplace_back(letterTile, wordTile);
}

WordTile* WordTile::OverlappingWordTile(const LetterTile* letterTile) const
{
    for (const auto& [tile, word] : _overlappingElements) {
        if (tile.get() == letterTile)
            return word;
    }
    return nullptr;
}

bool WordTile::ContainsLetterTile(const LetterTile* letterTile) const
{
    return std::any_of(_letterTiles.begin(), _letterTiles.end(),
                       [letterTile](const Engine::Ref<LetterTile>& tile) { return tile.get() == letterTile; });
}

void WordTile::FollowStateUpdates(Engine::Event<const WordConnectState&>& stateUpdated)
{
    // The handler captures this; the subscription is a member, so its lifetime is tied to the word
    // that the handler uses.
    _stateSubscription =
        stateUpdated.Subscribe(_gridManager.get(), [this](const WordConnectState& state) { GameStateUpdated(state); });
}

void WordTile::GameStateUpdated(const WordConnectState& state)
{
    if (!state.CurrentWordInput.empty())
        return;  // the player is still selecting
    CheckIfWordFound(state);
    CheckIfLetterHinted(state);
}

void WordTile::CheckIfWordFound(const WordConnectState& state)
{
    const auto& found = state.CorrectlyAddedWords;
    // Upper and lower case count as the same here.
    const bool listed = std::any_of(found.begin(), found.end(), [this](const std::u16string& word) {
        return Engine::Text::EqualsIgnoreCase(word, WordHint->Word);
    });
    // Found words stay in the list on later updates, so _isFound keeps the animation from starting
    // again each time.
    if (listed && !_isFound) {
        _isFound = true;
        SetWordFound();
    }
}

void WordTile::SetWordFound()
{
    const float duration = _gridManager->PerWordAnimationDuration();
    const float delay = _gridManager->FoundRevealDelay();
    // An inactive tile gets its final colours at once, without duration or delay; destroyed tiles
    // are skipped.
    for (const auto& tile : _letterTiles) {
        if (!tile)
            continue;
        tile->IsFound = true;
        if (IsVisible(*tile))
            tile->AnimateColors(duration, delay);
        else
            tile->UpdateColors();
    }
    // The completion animation runs for the word as a whole, so a single hidden or destroyed tile
    // suppresses it.
    if (AllLettersVisible())
        AnimateWordCompletion(duration, _gridManager->PerLetterAnimationDelay(), delay);
}

bool WordTile::AllLettersVisible() const
{
    return std::all_of(_letterTiles.begin(), _letterTiles.end(),
                       [](const Engine::Ref<LetterTile>& tile) { return tile && IsVisible(*tile); });
}

void WordTile::CheckIfLetterHinted(const WordConnectState& state)
{
    const std::u16string& word = WordHint->Word;
    const auto matches = [&word](const std::shared_ptr<HintOption>& hint) { return hint->Word == word; };
    const auto& complete = state.CompletelyHintedWords;
    // A completely hinted word takes all its letters at once, and the return keeps any partial
    // option for it from being looked at.
    if (std::any_of(complete.begin(), complete.end(), matches)) {
        SetHintedLetters();
        return;
    }
    const auto& options = state.HintOptions;
    const auto option = std::find_if(options.begin(), options.end(), matches);
    if (option != options.end())
        SetHintedLetters((*option)->LetterRevealed);
}

void WordTile::SetHintedLetters()
{
    for (const auto& tile : _letterTiles) {
        if (tile && !tile->IsHinted)
            HintLetter(*tile);
    }
}

void WordTile::SetHintedLetters(const std::vector<bool>& lettersHinted)
{
    // The shorter of the two lists sets the limit, so neither is read past its end.
    const size_t count = std::min(lettersHinted.size(), _letterTiles.size());
    for (size_t i = 0; i < count; ++i) {
        LetterTile* tile = _letterTiles[i].get();
        if (tile && !tile->IsHinted && lettersHinted[i])
            HintLetter(*tile);
    }
}

void WordTile::HintLetter(LetterTile& letterTile)
{
    // Set before anything is drawn, so a later update, or the crossing word sharing this tile,
    // does not hint it again.
    letterTile.IsHinted = true;
    if (!IsVisible(letterTile)) {
        letterTile.UpdateColors();
        return;
    }
    const float duration = _gridManager->PerWordAnimationDuration();
    // The recolouring takes one letter's share of the word's duration, the completion all of it:
    // with 1.2 s and 6 letters, 0.2 s and 1.2 s.
    letterTile.AnimateColors(duration / static_cast<float>(_letterTiles.size()));
    letterTile.AnimateLetterCompletion(duration, 0.0f);
}

void WordTile::AnimateWordCompletion(float animationDuration, float perLetterAnimationDelay, float startDelay)
{
    // Each letter gets an equal share of the duration and starts one delay after its neighbour.
    // With 5 letters, 1.0 s, a delay of 0.1 s and a start of 0.3 s, the third letter starts at 0.5
    // s and runs 0.2 s. A destroyed tile keeps its slot, so the others' timing does not shift.
    const float count = static_cast<float>(_letterTiles.size());
    for (size_t i = 0; i < _letterTiles.size(); ++i) {
        if (_letterTiles[i])
            _letterTiles[i]->AnimateLetterCompletion(animationDuration / count,
                                                     startDelay + static_cast<float>(i) * perLetterAnimationDelay);
    }
}

}  // namespace Vyn::WordConnect::Demo
