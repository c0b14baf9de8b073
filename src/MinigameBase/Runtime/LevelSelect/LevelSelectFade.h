#pragma once

#include "Engine/UI/CanvasGroup.h"

#include <functional>

namespace Vyn::MinigameBase::LevelSelect {

// The level select's fade: its group's alpha from where it is to a target in 0.6 s. Fades are
// never cancelled; overlapping ones each write the alpha until they end.
class LevelSelectFade {
public:
    static constexpr float Seconds = 0.6f;

    static void To(Engine::CanvasGroup* group, float alpha, std::function<void()> onComplete);
};

}  // namespace Vyn::MinigameBase::LevelSelect
