#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Vyn::MinigameBase::UI {

// A panel that fades in and out through its group's opacity: shown at once and, after a delay,
// brought to full opacity; faded out, then hidden. It takes input from the moment it is shown until
// its fade-out starts. Fades run on the shared tween runner and are never cancelled.
class PanelFade {
public:
    static constexpr float Seconds = 0.5f;

    // During the delay the opacity stays as it was (a panel that starts at 0 shows nothing yet).
    static void In(Engine::GameObject* panel, Engine::CanvasGroup* group, float delay);
    static void Out(Engine::GameObject* panel, Engine::CanvasGroup* group);
};

}  // namespace Vyn::MinigameBase::UI
