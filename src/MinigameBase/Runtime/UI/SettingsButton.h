#pragma once

#include "Engine/Core/Behaviour.h"

namespace Vyn::MinigameBase::UI {

// The button on its object opens the settings panel, wherever the screen that holds it is.
class SettingsButton : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(SettingsButton)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSettings();
};

}  // namespace Vyn::MinigameBase::UI
