#pragma once

#include "Engine/Core/Routine.h"
#include "MinigameBase/Runtime/IMinigame.h"

namespace Vyn::MinigameBase {

// A routine wait that lasts while the minigame has a level active (checked once per frame).
class WaitForMinigame : public Engine::CustomYieldInstruction {
public:
    explicit WaitForMinigame(const IMinigame<>& minigame) : _minigame(&minigame) {}
    bool keepWaiting() const override { return _minigame->IsGameActive(); }

private:
    const IMinigame<>* _minigame;
};

}  // namespace Vyn::MinigameBase
