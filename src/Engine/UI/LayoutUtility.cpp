#include "Engine/UI/LayoutUtility.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Property>
float Largest(const RectTransform& rect, Property property)
{
    float value = 0.0f;
    for (const auto& component : rect.gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (!element || (behaviour && !behaviour->isActiveAndEnabled()))
            continue;
        value = std::max(value, property(*element));
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred =
        Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

}  // namespace Engine
