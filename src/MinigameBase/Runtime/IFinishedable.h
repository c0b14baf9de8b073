#pragma once

#include "Engine/Core/Delegate.h"

namespace Vyn::MinigameBase {

// A minigame that tells the in-game menu when it has finished.
class IFinishedable {
public:
    virtual ~IFinishedable() = default;
    virtual void SubscribeFinished(Engine::Delegate<> handler) = 0;
    virtual void UnsubscribeFinished(const Engine::Delegate<>& handler) = 0;
};

}  // namespace Vyn::MinigameBase
