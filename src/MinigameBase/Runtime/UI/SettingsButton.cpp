/*
 * Links the click of the button on the same object to opening the settings panel, for as long as
 * the component is enabled. Without a button nothing is linked.
 */
#include "MinigameBase/Runtime/UI/SettingsButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "MinigameBase/Runtime/UI/SettingsPanel.h"

namespace Vyn::MinigameBase::UI {

void SettingsButton::OnEnable()
{
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick().Subscribe(this, &SettingsButton::OpenSettings);
}

void SettingsButton::OnDisable()
{
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick().Unsubscribe(this, &SettingsButton::OpenSettings);
}

void SettingsButton::OpenSettings()
{
    // Searched for at each press, so no reference has to be wired; without a panel the press does
    // nothing.
    if (auto* panel = Engine::FindFirstObjectByType<SettingsPanel>())
        panel->Open();
}

}  // namespace Vyn::MinigameBase::UI
