/*
 * Turns a left-button click into onClick while the button is active, enabled and interactable;
 * other clicks are dropped.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/PointerEventData.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Raise();
}

}  // namespace Engine
