/*
 * Registers with the layout rebuilder while enabled and, on each axis that is not unconstrained,
 * sets the rectangle to its minimum or preferred layout size.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

void ContentSizeFitter::OnEnable()
{
    UISystem::Install();
    LayoutRebuilder::Register(this, this, nullptr);
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rect = RectTransform::Of(transform());
    if (!rect || fit_[axis] == FitMode::Unconstrained)
        return;
    // Unconstrained has already returned, so what is not MinSize here is PreferredSize.
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                     : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
