#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/Button.h"

#include <vector>

namespace Vyn::MinigameBase::UI {

// Keys that press a button (Enter for the results panel's next level), while the player could
// press it: fully shown, usable and not covered by anything else.
class KeyShortcut : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(KeyShortcut)

    void SetParts(Engine::Button* button, std::vector<Engine::KeyCode> keys);
    bool CanPress() const;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Button> _button;
    std::vector<Engine::KeyCode> _keys;
};

}  // namespace Vyn::MinigameBase::UI
