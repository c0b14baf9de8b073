/*
 * Maps a pointer position to a fraction of a rectangle's width, the fraction to a value, and the
 * value back to anchors. Value changes go through Set, which clamps, stores and updates the
 * visuals before it raises the event, so listeners find the slider up to date. An accepted press
 * opens an edit, drags count only during it, and the release closes it.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetRange(float minValue, float maxValue)
{
    minValue_ = minValue;
    // Keeps the bounds ordered, as std::clamp requires: SetRange(5, 2) gives the range 5 to 5.
    maxValue_ = std::max(minValue, maxValue);
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const
{
    // An empty range counts as 0, which avoids dividing by zero.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify)
{
    // NaN and both infinities become the minimum. NaN would otherwise pass through the clamp and
    // differ from itself on every call.
    const float clamped = std::isfinite(value) ? std::clamp(value, minValue_, maxValue_) : minValue_;
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged_.Raise(value_);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // The base method does not report whether it accepted the press, so its test is repeated.
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    editing_ = true;
    MoveTo(eventData);
}

void Slider::OnPointerUp(PointerEventData& eventData)
{
    Selectable::OnPointerUp(eventData);
    // A release without an accepted press raises nothing.
    if (eventData.button != PointerEventData::InputButton::Left || !editing_)
        return;
    editing_ = false;
    onEndEdit_.Raise(value_);
}

// The handle follows from the first movement, not after the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData)
{
    if (editing_ && IsInteractable())
        MoveTo(eventData);
}

void Slider::MoveTo(const PointerEventData& eventData)
{
    const RectTransform* area = PointerArea();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera(), local))
        return;
    const Rect bounds = area->rect();
    if (bounds.width <= 0.0f)
        return;
    // With xMin -100 and width 200, a local x of 50 gives 0.75, which is 7.5 in a range of 0 to
    // 10.
    const float t = std::clamp((local.x - bounds.xMin()) / bounds.width, 0.0f, 1.0f);
    Set(minValue_ + t * (maxValue_ - minValue_), true);
}

const RectTransform* Slider::PointerArea() const
{
    // The parent is measured because the part itself moves with the value and would shift under
    // the pointer.
    for (const RectTransform* part : {handleRect_.get(), fillRect_.get()}) {
        if (part && part->parent())
            return dynamic_cast<const RectTransform*>(part->parent());
    }
    return dynamic_cast<const RectTransform*>(transform());
}

void Slider::UpdateVisuals() const
{
    const float t = normalizedValue();
    if (fillRect_) {
        // Zero offsets put the fill's edges exactly on its anchors. The handle's offsets are left
        // alone, so it keeps its width.
        fillRect_->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
        fillRect_->SetOffsetMin({0, 0});
        fillRect_->SetOffsetMax({0, 0});
    }
    if (handleRect_)
        handleRect_->SetAnchors({t, 0.0f}, {t, 1.0f});
}

}  // namespace Engine
