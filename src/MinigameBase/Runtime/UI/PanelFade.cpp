/*
 * Runs opacity tweens that bring a panel in or take it out, with input switched at the start of
 * each. Nothing is stored between calls: the callbacks carry their own references to the group and
 * the panel, and test them on every use because a fade can outlast either.
 */
#include "MinigameBase/Runtime/UI/PanelFade.h"

#include "Engine/Core/Ref.h"
#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::UI {

using Tweening::Easing;
using Tweening::VynTween;

void PanelFade::In(Engine::GameObject* panel, Engine::CanvasGroup* group, float delay)
{
    if (panel)
        panel->SetActive(true);
    // Without a group there is nothing to fade, but the panel has already been shown.
    if (!group)
        return;
    // Input is on before the delay has passed, while the panel may still be transparent.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    const Engine::Ref<Engine::CanvasGroup> fading(group);
    VynTween::Value(
        0.0f, 1.0f, Seconds, delay, Easing::EASE_OUT_EXPO,
        [fading](float alpha) {
            if (fading)
                fading->SetAlpha(alpha);
        },
        [fading] {
            if (fading)
                fading->SetAlpha(1.0f);
        });
}

// The panel on its way out takes no input: a second press would act twice, and what starts under
// it would lose the pointer.
void PanelFade::Out(Engine::GameObject* panel, Engine::CanvasGroup* group)
{
    // Here a missing group means the panel stays active, since hiding it is the last step of the
    // fade.
    if (!group)
        return;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    const Engine::Ref<Engine::CanvasGroup> fading(group);
    const Engine::Ref<Engine::GameObject> hidden(panel);
    // The fade starts at 1 whatever the group's present alpha.
    VynTween::Value(
        1.0f, 0.0f, Seconds, Easing::EASE_OUT_EXPO,
        [fading](float alpha) {
            if (fading)
                fading->SetAlpha(alpha);
        },
        [fading, hidden] {
            if (fading)
                fading->SetAlpha(0.0f);
            // Deactivated only now, as an inactive panel would vanish before its fade could be
            // seen.
            if (hidden)
                hidden->SetActive(false);
        });
}

}  // namespace Vyn::MinigameBase::UI
