/*
 * Fits the grid into its scroll view, or moves the viewport to bring a world position to the
 * view's origin. In fit mode ScaleLayout runs on each Started event of the manager. Snapping and
 * animating share ViewportTargetFor, which rebuilds the layout before measuring, so they differ
 * just in how the viewport gets to the target. SetParts has to come before OnEnable, which reads
 * the fit flag.
 */
#include "WordConnect/Demo/Scripts/ScrollContentController.h"

#include "Engine/UI/LayoutRebuilder.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>

namespace Vyn::WordConnect::Demo {

using Tweening::Easing;
using Tweening::VynTween;

void ScrollContentController::OnEnable()
{
    _wordConnectManager = WordConnectManager::Instance();
    if (_scaleGridLayoutToFit && _wordConnectManager)
        _wordConnectManager->Started.Subscribe(this, &ScrollContentController::ScaleLayout);
}

void ScrollContentController::OnDisable()
{
    if (_scaleGridLayoutToFit && _wordConnectManager)
        _wordConnectManager->Started.Unsubscribe(this, &ScrollContentController::ScaleLayout);
}

void ScrollContentController::ForceLayout() const
{
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<Engine::RectTransform*>(_scrollRect->transform()));
}

void ScrollContentController::ScaleLayout()
{
    // Rebuilt first, so that the sizes read below belong to the current grid and not to the
    // previous layout.
    ForceLayout();
    _content->SetLocalScale(Engine::Vector3::One());
    const Engine::Rect content = _content->rect();
    const Engine::Rect view = Viewport()->rect();
    // An empty grid keeps the scale of 1 and avoids a division by zero.
    if (content.width <= 0.0f || content.height <= 0.0f)
        return;
    // The tighter axis sets the scale. Content of 800 by 400 in a view of 400 by 400 is limited by
    // its width and gets 0.5; a smaller grid is enlarged in the same way.
    const float scale = content.width / content.height > view.width / view.height ? view.width / content.width
                                                                                   : view.height / content.height;
    _content->SetLocalScale({scale, scale, 1.0f});
}

Engine::Vector3 ScrollContentController::ViewportTargetFor(Engine::Vector3 position) const
{
    ForceLayout();
    const Engine::Transform* view = _scrollRect->transform();
    const Engine::Vector3 a = view->InverseTransformPoint(Viewport()->position());
    const Engine::Vector3 b = view->InverseTransformPoint(position);
    // Both points are in the scroll view's space: a viewport at (10, 0) and a point at (60, 20)
    // give (-50, -20).
    return {a.x - b.x, a.y - b.y, 0.0f};
}

void ScrollContentController::SnapScrollRectToPoint(Engine::Vector3 position)
{
    Viewport()->SetLocalPosition(ViewportTargetFor(position));
}

void ScrollContentController::AnimateScrollRectToPoint(float animationDuration, Engine::Vector3 position,
                                                       std::function<void()> callback)
{
    const Engine::Vector3 target = ViewportTargetFor(position);
    // The tween runs on the shared runner, which outlives the scroll view.
    const Engine::Ref<Engine::RectTransform> viewport(Viewport());
    const Engine::Vector3 start = viewport->localPosition();
    auto step = [viewport, start, target](float value) {
        if (!viewport)
            return;
        const Engine::Vector3 p = Engine::Vector3::Lerp(start, target, std::clamp(value, 0.0f, 1.0f));
        viewport->SetLocalPosition({p.x, p.y, 0.0f});
    };
    VynTween::Value(0.0f, 1.0f, animationDuration, Easing::EASE_OUT_CUBIC, step,
                    [step, callback = std::move(callback)] {
                        // Puts the viewport exactly on the target before the callback runs; the
                        // callback is still called if the viewport is gone.
                        step(1.0f);
                        if (callback)
                            callback();
                    });
}

void ScrollContentController::SetParts(Engine::ScrollRect* scrollRect, Engine::RectTransform* content, bool scaleGridLayoutToFit)
{
    _scrollRect = scrollRect;
    _content = content;
    _scaleGridLayoutToFit = scaleGridLayoutToFit;
}

}  // namespace Vyn::WordConnect::Demo
