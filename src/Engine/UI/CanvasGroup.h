#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {

class GameObject;

// Opacity and input gating for a subtree: alphas multiply down the tree (up to a group that
// ignores its parents), and any group that is not interactable or does not block raycasts turns
// that off for everything below it.
class CanvasGroup : public Behaviour {
public:
    ENGINE_COMPONENT(CanvasGroup)

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the enabled groups on `object` and above let its selectables be used.
    static bool AllowsInteraction(const GameObject& object);
    // The opacity the enabled groups on `object` and above give it.
    static float EffectiveAlpha(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
