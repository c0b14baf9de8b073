/*
 * Lays children out in a row, adding up their sizes horizontally and taking the largest
 * vertically. The input passes store the group's minimum, preferred and flexible totals, and
 * PlaceInRow reads the horizontal ones back to share out the width, so they must be calculated
 * first. Both stages measure children through SizesOf, which keeps the totals and the placement in
 * agreement.
 */
#include "Engine/UI/HorizontalLayoutGroup.h"

#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {

HorizontalLayoutGroup::ChildSizes HorizontalLayoutGroup::SizesOf(const RectTransform& child, int axis) const
{
    ChildSizes sizes{};
    if (childControl_[axis]) {
        const LayoutUtility::Sizes measured = LayoutUtility::GetSizes(child, axis);
        sizes = {measured.min, measured.preferred, measured.flexible};
    } else {
        const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        sizes = {own, own, 0.0f};
    }
    // Expansion gives a child a weight of at least 1 and keeps a larger one. For a child the group
    // does not control, this widens its slot and not the child.
    if (childForceExpand_[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateAlongAxis(int axis)
{
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (axis == 1) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a gap after each child, one too many: 3 children of 100 with gaps of 10 sum to
    // 330, and 320 is needed.
    if (axis == 0 && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const RectTransform* self = rectTransform();
    const float size = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0.0f;
    if (axis == 0)
        PlaceInRow(size);
    else
        PlaceAcross(size);
}

void HorizontalLayoutGroup::PlaceAcross(float size)
{
    const float inner = size - static_cast<float>(padding().vertical());
    const float alignment = GetAlignmentOnAxis(1);
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = SizesOf(*child, 1);
        // A flexible child takes the inner height, others stop at their preferred one: with 80
        // inside and a preferred height of 50, they get 80 and 50.
        const float required = std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
        const float start = GetStartOffset(1, required);
        if (childControl_[1])
            SetChildAlongAxis(*child, 1, start, required);
        else
            SetChildAlongAxis(*child, 1, start + (required - child->sizeDelta().y) * alignment);
    }
}

void HorizontalLayoutGroup::PlaceInRow(float size)
{
    float position = static_cast<float>(padding().left);
    float flexibleShare = 0.0f;
    const float surplus = size - preferredWidth();
    if (surplus > 0.0f) {
        // When no child can grow, the row is aligned as a block. Otherwise the surplus becomes
        // pixels per unit of flexibility: 60 spare over a total of 3 gives 20, so a child of
        // weight 2 gains 40.
        if (flexibleWidth() == 0.0f)
            position = GetStartOffset(0, preferredWidth() - static_cast<float>(padding().horizontal()));
        else if (flexibleWidth() > 0.0f)
            flexibleShare = surplus / flexibleWidth();
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. With a minimum of 100, a preferred width of 300 and 200
    // available, the factor is 0.5 and each child lands halfway between its own two sizes. Below
    // the minimum it stays 0, so the row overflows.
    if (minWidth() != preferredWidth())
        minToPreferred = std::clamp((size - minWidth()) / (preferredWidth() - minWidth()), 0.0f, 1.0f);

    const float alignment = GetAlignmentOnAxis(0);
    for (RectTransform* child : rectChildren()) {
        const ChildSizes sizes = SizesOf(*child, 0);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        if (childControl_[0])
            SetChildAlongAxis(*child, 0, position, childSize);
        else
            SetChildAlongAxis(*child, 0, position + (childSize - child->sizeDelta().x) * alignment);
        // Advances by the slot, not by the child's own width, so a child that keeps its size does
        // not shift its neighbours.
        position += childSize + spacing_;
    }
}

}  // namespace Engine
