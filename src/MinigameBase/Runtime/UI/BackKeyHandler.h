#pragma once

#include "Engine/Core/Behaviour.h"

#include <functional>
#include <vector>

namespace Vyn::MinigameBase::UI {

// Escape, and Android's Back key: the first step that applies acts (close the panel on top, else
// pause the level…); when none does, the key does nothing — it never leaves the game.
class BackKeyHandler : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(BackKeyHandler)

    // Acts and returns true when it applies.
    using Step = std::function<bool()>;

    // Steps are tried in the order they were added.
    void AddStep(Step step) { _steps.push_back(std::move(step)); }
    void GoBack();

protected:
    void Update() override;

private:
    std::vector<Step> _steps;
};

}  // namespace Vyn::MinigameBase::UI
