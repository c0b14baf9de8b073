/*
 * Common ground for layout groups: collects the children to place, holds the group's own size
 * inputs and turns positions measured from the upper left into anchored positions. While enabled,
 * a group is registered with LayoutRebuilder, whose passes call it. The child list is refilled in
 * CalculateLayoutInputHorizontal, so a derived class that overrides it must call this one before
 * using rectChildren.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

// Returns a reference, so assigning to the result changes that component of the vector.
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void LayoutGroup::OnEnable()
{
    UISystem::Install();
    // The group is owner, controller and layout element at once; Unregister finds it again by the
    // owner.
    LayoutRebuilder::Register(this, this, this);
}

void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        RectTransform* rect = RectTransform::Of(child);
        if (rect && child->gameObject()->activeInHierarchy())
            rectChildren_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const
{
    const RectTransform* self = rectTransform();
    const float withPadding = requiredSpace + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0.0f;
    const float surplus = available - withPadding;
    // With width 200, padding 10 on both sides and content of 100, the surplus is 80; a fraction
    // of 0.5 starts the content at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so unless the fraction is 0 it starts before the padding.
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    Vector2 sizeDelta = child.sizeDelta();
    // The size goes in first because the other overload reads it back to place the pivot. Once
    // that overload makes both anchors equal on this axis, the size delta is the size itself.
    AxisOf(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    AxisOf(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
    AxisOf(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    const float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    const float pivot = axis == 0 ? child.pivot().x : child.pivot().y;
    Vector2 anchored = child.anchoredPosition();
    // Anchored positions refer to the pivot and y grows upwards. For position 10, size 40 and
    // pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
    AxisOf(anchored, axis) = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace Engine
