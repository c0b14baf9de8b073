/*
 * Each change of state, by code or by a click, goes through Set, which stores the value, shows or
 * hides the graphic and then, if asked, raises the event.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    Set(!isOn_, true);
}

void Toggle::Set(bool on, bool notify)
{
    // Compared before isOn_ is overwritten. Setting the same value again refreshes the graphic but
    // raises nothing.
    const bool changed = on != isOn_;
    isOn_ = on;
    ShowGraphic();
    if (changed && notify)
        onValueChanged_.Raise(isOn_);
}

void Toggle::ShowGraphic() const
{
    if (graphic_)
        graphic_->SetEnabled(isOn_);
}

}  // namespace Engine
