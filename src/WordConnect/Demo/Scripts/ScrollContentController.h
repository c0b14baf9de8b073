#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <functional>

namespace Vyn::WordConnect::Demo {

// The scroll view of the crossword grid: fits the grid into the view once per level, or, for a
// grid allowed to be larger than the view, moves the viewport so that a point comes to the
// view's origin.
class ScrollContentController : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ScrollContentController)

    void ScaleLayout();
    void SnapScrollRectToPoint(Engine::Vector3 position);
    void AnimateScrollRectToPoint(float animationDuration, Engine::Vector3 position, std::function<void()> callback);

    Engine::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
    Engine::RectTransform* Content() const { return _content.get(); }
    bool ScaleGridLayoutToFit() const { return _scaleGridLayoutToFit; }

    // Scene set-up
    void SetParts(Engine::ScrollRect* scrollRect, Engine::RectTransform* content, bool scaleGridLayoutToFit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RectTransform* Viewport() const { return _scrollRect->viewRect(); }
    // The viewport's local position that brings `position` (world) to the scroll view's origin.
    Engine::Vector3 ViewportTargetFor(Engine::Vector3 position) const;
    void ForceLayout() const;

    Engine::Ref<WordConnectManager> _wordConnectManager;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _content;
    bool _scaleGridLayoutToFit = false;
};

}  // namespace Vyn::WordConnect::Demo
