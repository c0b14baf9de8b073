#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A value in a range, set by pressing on the control or dragging along it, left to right. The
// fill rectangle covers its parent up to the value and the handle stands at it (both through
// their anchors); the pointer is read over the handle's parent (else the fill's, else the
// slider's own rectangle), so that the handle's centre follows the finger. onValueChanged follows
// every change; onEndEdit gives the value when the pointer lets go.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    ENGINE_COMPONENT(Slider)

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamped to the range; raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float>& onValueChanged() { return onValueChanged_; }
    Event<float>& onEndEdit() { return onEndEdit_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void MoveTo(const PointerEventData& eventData);
    const RectTransform* PointerArea() const;
    void UpdateVisuals() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    bool editing_ = false;
    Event<float> onValueChanged_;
    Event<float> onEndEdit_;
};

}  // namespace Engine
