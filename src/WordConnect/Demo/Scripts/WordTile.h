#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/ScopedConnection.h"
#include "WordConnect/Demo/Scripts/LetterTile.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectState.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordHintPair.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vyn::WordConnect::Demo {

class WordConnectGridManager;

// One placed word of the grid: its letter cells in letter order and the crossing words that share
// them. Follows the game state and turns its letters found or hinted.
class WordTile {
public:
    static std::shared_ptr<WordTile> CreateWordTile(std::shared_ptr<WordHintPair> wordHintPair);

    void SetupTile(WordConnectGridManager* gridManager);
    void AddLetter(LetterTile* letterTile);
    // Throws std::invalid_argument when the letter already names a crossing word.
    void ConnectOverlappingWordTile(LetterTile* letterTile, WordTile* wordTile);
    bool ContainsLetterTile(const LetterTile* letterTile) const;
    WordTile* OverlappingWordTile(const LetterTile* letterTile) const;

    // Subscribes GameStateUpdated to the controller's updates while both the tile (a plain
    // object, gone with the list that holds it) and the grid that set it up live.
    void FollowStateUpdates(Engine::Event<const WordConnectState&>& stateUpdated);
    void StopFollowingStateUpdates() { _stateSubscription.Disconnect(); }
    void GameStateUpdated(const WordConnectState& state);
    void CheckIfWordFound(const WordConnectState& state);
    void SetWordFound();
    void CheckIfLetterHinted(const WordConnectState& state);
    void SetHintedLetters();
    void SetHintedLetters(const std::vector<bool>& lettersHinted);
    void AnimateWordCompletion(float animationDuration, float perLetterAnimationDelay, float startDelay = 0.0f);

    const std::vector<Engine::Ref<LetterTile>>& LetterTiles() const { return _letterTiles; }
    bool IsFound() const { return _isFound; }

    std::shared_ptr<WordHintPair> WordHint;

private:
    void HintLetter(LetterTile& letterTile);
    bool AllLettersVisible() const;

    Engine::Ref<WordConnectGridManager> _gridManager;
    bool _isFound = false;
    std::vector<Engine::Ref<LetterTile>> _letterTiles;
    std::vector<std::pair<Engine::Ref<LetterTile>, WordTile*>> _overlappingElements;
    Engine::ScopedConnection _stateSubscription;
};

}  // namespace Vyn::WordConnect::Demo
