/*
 * Turns pointer and selection callbacks into one state, and that state into a tint on the target
 * graphic. The callbacks only set or clear flags and then call RefreshTransition, which works out
 * the state afresh and either applies its colour at once or starts a fade. Update repeats that
 * call each frame and moves a running fade on. fadeTo_ holds the colour last aimed at, and
 * refreshes that are not instant compare against it.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"

#include <algorithm>

namespace Engine {
namespace {

// Alpha is scaled along with the colour channels, so a factor of 0.5 also halves the tint's
// opacity.
Color Multiplied(Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

}  // namespace

// The flags and fade fields start from their in-class defaults. A new setting must be added to
// this list, or copies lose it.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      targetChosen_(other.targetChosen_),
      transition_(other.transition_),
      colors_(other.colors_)
{
}

void Selectable::SetInteractable(bool interactable)
{
    interactable_ = interactable;
    if (!interactable && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    RefreshTransition(false);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    // The old graphic goes back to white while targetGraphic() still returns it.
    ApplyTint(Color::White());
    targetGraphic_ = graphic;
    // Makes a null choice count: targetGraphic() then returns null instead of falling back to the
    // object's own graphic.
    targetChosen_ = true;
    RefreshTransition(true);
}

Graphic* Selectable::targetGraphic() const { return targetChosen_ ? targetGraphic_.get() : GetComponent<Graphic>(); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::SetTransition(Transition transition)
{
    transition_ = transition;
    if (transition == Transition::None)
        ApplyTint(Color::White());
    RefreshTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    colors_ = colors;
    RefreshTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order of the tests is the priority. After a click the pointer is still inside, yet the
    // control shows Selected, not Highlighted, while it stays selected.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (selected_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const
{
    switch (state) {
    case SelectionState::Normal: return colors_.normalColor;
    case SelectionState::Highlighted: return colors_.highlightedColor;
    case SelectionState::Pressed: return colors_.pressedColor;
    case SelectionState::Selected: return colors_.selectedColor;
    case SelectionState::Disabled: return colors_.disabledColor;
    }
    return colors_.normalColor;
}

void Selectable::ApplyTint(Color tint)
{
    if (Graphic* graphic = targetGraphic())
        graphic->SetTint(tint);
}

void Selectable::RefreshTransition(bool instant)
{
    if (transition_ != Transition::ColorTint || !gameObject())
        return;
    const Color target = Multiplied(StateColor(currentSelectionState()), colors_.colorMultiplier);
    // Without this test Update's call would restart the fade every frame.
    if (!instant && target == fadeTo_)
        return;
    const Graphic* graphic = targetGraphic();
    // Starting from the tint now shown lets a state change in mid-fade carry on without a jump.
    fadeFrom_ = graphic ? graphic->tint() : Color::White();
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fading_ = !instant && colors_.fadeDuration > 0.0f;
    if (!fading_)
        ApplyTint(target);
}

void Selectable::Awake()
{
    fadeTo_ = Multiplied(colors_.normalColor, colors_.colorMultiplier);
}

void Selectable::OnEnable() { RefreshTransition(true); }

void Selectable::OnDisable()
{
    // Dropped here so that the next OnEnable does not start out pressed, selected or highlighted.
    pointerInside_ = false;
    pointerDown_ = false;
    selected_ = false;
    RefreshTransition(true);
}

void Selectable::Update()
{
    // Groups above may change at any time; the state is read again every frame.
    RefreshTransition(false);
    if (!fading_)
        return;
    fadeElapsed_ += Time::unscaledDeltaTime();
    // With a duration of 0.1 s, 0.05 s gives t = 0.5. The cap at 1 makes the last step land on
    // fadeTo_.
    const float t = std::min(1.0f, fadeElapsed_ / colors_.fadeDuration);
    ApplyTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    fading_ = t < 1.0f;
    if (fading_)
        Redraw::Request();
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    // Set before the selection call, so that an OnSelect arriving during it already finds the
    // control pressed.
    pointerDown_ = true;
    if (EventSystem* system = EventSystem::current())
        system->SetSelectedGameObject(gameObject());
    RefreshTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // Interactability is not tested here, so a control switched off during a press still clears
    // its flag.
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = false;
    RefreshTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside_ = true;
    RefreshTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside_ = false;
    RefreshTransition(false);
}

void Selectable::OnSelect()
{
    selected_ = true;
    RefreshTransition(false);
}

void Selectable::OnDeselect()
{
    selected_ = false;
    RefreshTransition(false);
}

}  // namespace Engine
