#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "WordConnect/Demo/Scripts/ScrollContentController.h"

namespace Vyn::WordConnect::Demo {

// Arrows at the edges of a scrollable grid, shown while there is more grid in their direction.
class ScrollArrowIndicators : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ScrollArrowIndicators)

    // Scene set-up
    void SetParts(ScrollContentController* scrollController, Engine::ScrollRect* trackedScrollArea);
    void SetIndicators(Engine::GameObject* left, Engine::GameObject* right, Engine::GameObject* up, Engine::GameObject* down);
    void SetScrollSensitivity(float scrollSensitivity) { _scrollSensitivity = scrollSensitivity; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // One axis: `towardsEnd` shows while the position is short of the end, `towardsStart` while
    // it is past the start; neither when the content fits.
    void UpdateAxis(int axis, Engine::GameObject* towardsStart, Engine::GameObject* towardsEnd) const;

    Engine::Ref<ScrollContentController> _scrollController;
    Engine::Ref<Engine::GameObject> _leftIndicator;
    Engine::Ref<Engine::GameObject> _rightIndicator;
    Engine::Ref<Engine::GameObject> _upIndicator;
    Engine::Ref<Engine::GameObject> _downIndicator;
    Engine::Ref<Engine::ScrollRect> _trackedScrollArea;
    float _scrollSensitivity = 0.95f;
};

}  // namespace Vyn::WordConnect::Demo
