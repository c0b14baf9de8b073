/*
 * Moves a knob to match a toggle by comparing the toggle's state with the last one shown, once per
 * frame. Enabling places the knob at once; later changes slide it.
 */
#include "MinigameBase/Runtime/UI/ToggleSwitch.h"

#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::UI {

using Tweening::Easing;
using Tweening::VynTween;

void ToggleSwitch::SetKnob(Engine::RectTransform* knob, float reach)
{
    _knob = knob;
    _reach = reach;
}

void ToggleSwitch::Awake() { _toggle = GetComponent<Engine::Toggle>(); }

void ToggleSwitch::OnEnable()
{
    if (!_toggle || !_knob)
        return;
    // A slide left from before would pull the knob away from the place set here.
    _slide.Stop();
    _shownOn = _toggle->isOn();
    _knob->SetAnchoredPosition({TargetX(_shownOn), _knob->anchoredPosition().y});
}

void ToggleSwitch::LateUpdate()
{
    // Polling catches changes made without notification, which an event subscription would miss.
    if (!_toggle || !_knob || _toggle->isOn() == _shownOn)
        return;
    _shownOn = _toggle->isOn();
    _slide.Stop();
    const Engine::Ref<Engine::RectTransform> knob(_knob);
    const auto place = [knob](float x) {
        if (knob)
            knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
    };
    const float target = TargetX(_shownOn);
    // Starts where the knob is now: with a reach of 20, turning on slides x from -20 to 20, and
    // turning off midway at 5 slides from 5 to -20.
    _slide = VynTween::Value(_knob->anchoredPosition().x, target, SlideSeconds, Easing::EASE_OUT_CUBIC, place,
                             [place, target] { place(target); });
}

}  // namespace Vyn::MinigameBase::UI
