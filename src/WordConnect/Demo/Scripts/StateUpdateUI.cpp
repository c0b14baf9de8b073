/*
 * Subscribes a view to the controller's state and start events while it is enabled; a level start
 * reaches UpdateUI through StateUpdated, which passes on the current state if there is one.
 */
#include "WordConnect/Demo/Scripts/StateUpdateUI.h"

namespace Vyn::WordConnect::Demo {

void StateUpdateUI::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (!_controller)
        return;
    _controller->StateUpdated.Subscribe(this, &StateUpdateUI::UpdateUI);
    _controller->Started.Subscribe(this, &StateUpdateUI::StateUpdated);
}

void StateUpdateUI::OnDisable()
{
    if (!_controller)
        return;
    _controller->StateUpdated.Unsubscribe(this, &StateUpdateUI::UpdateUI);
    _controller->Started.Unsubscribe(this, &StateUpdateUI::StateUpdated);
}

void StateUpdateUI::StateUpdated()
{
    if (_controller && _controller->WordConnectState())
        UpdateUI(*_controller->WordConnectState());
}

}  // namespace Vyn::WordConnect::Demo
