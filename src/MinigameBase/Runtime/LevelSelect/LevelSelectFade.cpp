/*
 * Fades a canvas group with a tween that starts from the alpha it has at the time of the call, so
 * the group must exist then, though it may be destroyed during the fade.
 */
#include "MinigameBase/Runtime/LevelSelect/LevelSelectFade.h"

#include "Engine/Core/Ref.h"
#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::LevelSelect {

void LevelSelectFade::To(Engine::CanvasGroup* group, float alpha, std::function<void()> onComplete)
{
    const Engine::Ref<Engine::CanvasGroup> target(group);
    Tweening::VynTween::Value(
        group->alpha(), alpha, Seconds, Tweening::Easing::EASE_IN_OUT_QUAD,
        [target](float value) {
            if (target)
                target->SetAlpha(value);
        },
        [target, alpha, onComplete = std::move(onComplete)] {
            if (target)
                target->SetAlpha(alpha);
            // Runs even if the group is gone by now.
            if (onComplete)
                onComplete();
        });
}

}  // namespace Vyn::MinigameBase::LevelSelect
