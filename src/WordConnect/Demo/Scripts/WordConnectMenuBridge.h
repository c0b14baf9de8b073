#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "MinigameBase/Runtime/IFinishedable.h"
#include "MinigameBase/Runtime/IRestartable.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordConnectResult.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

namespace Vyn::WordConnect::Demo {

// Gives the in-game menu what the crossword controller lacks: a restart (the level in play starts
// afresh) and a Finished event (raised whenever a level finishes). Sits beside the controller.
class WordConnectMenuBridge : public Engine::Behaviour, public MinigameBase::IRestartable, public MinigameBase::IFinishedable {
public:
    ENGINE_COMPONENT(WordConnectMenuBridge)

    Engine::Event<> Finished;

    void Restart() override;
    void SubscribeFinished(Engine::Delegate<> handler) override { Finished.Subscribe(std::move(handler)); }
    void UnsubscribeFinished(const Engine::Delegate<>& handler) override { Finished.Unsubscribe(handler); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelFinished(WordConnectResult result);

    Engine::Ref<WordConnectManager> _controller;
};

}  // namespace Vyn::WordConnect::Demo
