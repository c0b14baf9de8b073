#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

namespace Vyn::WordConnect::Demo {

// A view of the game state: redrawn when a level starts and after every state change.
class StateUpdateUI : public Engine::Behaviour {
public:
    virtual void UpdateUI(const WordConnectState& state) = 0;
    // Redraws from the controller's current state.
    void StateUpdated();

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<WordConnectManager> _controller;
};

}  // namespace Vyn::WordConnect::Demo
