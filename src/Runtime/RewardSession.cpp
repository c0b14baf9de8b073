/*
 * Ties an ad to the level that was in play when it started. The constructor keeps that level's
 * state object and pauses the game if it is running. TryGrant and Close compare the kept object
 * with the game's current one, leave any other level alone, and may come in either order.
 */
#include "Runtime/RewardSession.h"

#include "Engine/Core/GameObject.h"
#include "Progress/ProgressStore.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

namespace Korvel::WordConnect {

using Vyn::WordConnect::WordConnectManager;

RewardSession::RewardSession(WordConnectManager* game) : game(game)
{
    if (!game)
        return;
    state = game->WordConnectState();
    if (game->IsGameActive() && !game->IsPaused()) {
        game->Pause();
        pausedBySession = true;
    }
}

RewardSession::RewardSession() : RewardSession(ResolveGame()) {}

WordConnectManager* RewardSession::ResolveGame()
{
    WordConnectManager* live = WordConnectManager::Instance();
    if (live && live->WordConnectState())
        return live;
    if (auto* found = Engine::FindFirstObjectByType<WordConnectManager>())
        return found;
    return live;
}

bool RewardSession::SameLevelInPlay() const
{
    return game && game->IsGameActive() && state && state == game->WordConnectState();
}

bool RewardSession::TryGrant()
{
    if (granted || ProgressStore::Quarantined() || !SameLevelInPlay())
        return false;
    // Set only once the checks have passed, so a refused call does not use up the grant.
    granted = true;
    game->GrantRewardedLetterHint();
    return true;
}

void RewardSession::Close()
{
    if (closed)
        return;
    closed = true;
    if (pausedBySession && SameLevelInPlay() && game->IsPaused())
        game->Continue();
}

}  // namespace Korvel::WordConnect
