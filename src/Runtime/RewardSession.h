#pragma once

#include "Engine/Core/Ref.h"

#include <memory>

namespace Vyn::WordConnect {
class WordConnectManager;
class WordConnectState;
}  // namespace Vyn::WordConnect

namespace Korvel::WordConnect {

// One showing of a rewarded ad for one level: it pauses the level while the ad is up, grants the
// letter hint at most once and only to that same level, and resumes the level once if it paused it.
class RewardSession {
public:
    // Pauses `game` when its level is running.
    explicit RewardSession(Vyn::WordConnect::WordConnectManager* game);
    // The same with the game ResolveGame finds.
    RewardSession();

    // The live controller that has a level, else the first controller of the loaded scenes, else
    // the live controller (if any).
    static Vyn::WordConnect::WordConnectManager* ResolveGame();

    // One more letter hint for the level the ad was shown in; false when refused.
    bool TryGrant();
    // Ends the session: the level is resumed when this session paused it and it is still paused.
    void Close();

    bool PausedBySession() const { return pausedBySession; }
    bool Granted() const { return granted; }
    bool Closed() const { return closed; }

private:
    bool SameLevelInPlay() const;

    Engine::Ref<Vyn::WordConnect::WordConnectManager> game;
    // Held, not observed: a later level's state can never be mistaken for this one.
    std::shared_ptr<Vyn::WordConnect::WordConnectState> state;
    bool pausedBySession = false;
    bool granted = false;
    bool closed = false;
};

}  // namespace Korvel::WordConnect
