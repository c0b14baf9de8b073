#pragma once

#include "Engine/Core/Delegate.h"

namespace Vyn::MinigameBase {

// The contract between a game controller (one level in play) and the shell around it.
// IMinigame<> is the untyped part; IMinigame<TConfig, TResult> adds the typed events and start.
template <class TConfig = void, class TResult = void>
class IMinigame;

template <>
class IMinigame<void, void> {
public:
    virtual ~IMinigame() = default;

    virtual bool IsPaused() const = 0;
    virtual bool IsGameActive() const = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    virtual void ForceFinish() = 0;
};

template <class TConfig, class TResult>
class IMinigame : public virtual IMinigame<> {
public:
    virtual void SubscribeStarted(Engine::Delegate<> handler) = 0;
    virtual void UnsubscribeStarted(const Engine::Delegate<>& handler) = 0;
    virtual void SubscribeFinish(Engine::Delegate<TResult> handler) = 0;
    virtual void UnsubscribeFinish(const Engine::Delegate<TResult>& handler) = 0;
    virtual void StartGame(TConfig config) = 0;
};

}  // namespace Vyn::MinigameBase
