/*
 * Answers whether an object may be used and how opaque it is by walking from its own transform
 * towards the root through the enabled groups, stopping early at one that ignores its parents.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            // Tested before the ignore flag, so a group that ignores its parents can still refuse
            // on its own.
            if (!group->interactable_)
                return false;
            if (group->ignoreParentGroups_)
                return true;
        }
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float alpha = 1.0f;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            alpha *= group->alpha_;
            if (group->ignoreParentGroups_)
                return alpha;
        }
    }
    return alpha;
}

}  // namespace Engine
