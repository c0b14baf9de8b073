/*
 * Answers how large a UI object wants to be along an axis by asking its enabled layout elements
 * and keeping the largest answer for each of the three sizes. The single-size getters run the same
 * full pass and pick one field, so a caller that needs several sizes does less work with GetSizes.
 */
#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis)
{
    Sizes sizes;
    for (const auto& component : rect.gameObject()->components()) {
        if (component.get() == &rect)
            continue;  // the rectangle itself is no layout element (and casts are not free)
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element)
            continue;
        if (const auto* behaviour = component->asBehaviour(); behaviour && !behaviour->isActiveAndEnabled())
            continue;
        sizes.min = std::max(sizes.min, axis == 0 ? element->minWidth() : element->minHeight());
        sizes.preferred = std::max(sizes.preferred, axis == 0 ? element->preferredWidth() : element->preferredHeight());
        sizes.flexible = std::max(sizes.flexible, axis == 0 ? element->flexibleWidth() : element->flexibleHeight());
    }
    // Done after the loop because min and preferred may come from different components: a min of
    // 80 from one and a preferred of 50 from another give 80 for both.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

}  // namespace Engine
