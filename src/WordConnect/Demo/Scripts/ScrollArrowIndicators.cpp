/*
 * Decides in each update which of four arrows around a scrollable grid are visible. Each axis is
 * handled alone: the content's scaled size is compared with the view, and if it is larger, the
 * normalised scroll position picks the arrows. Updates do nothing until SetParts has supplied the
 * controller and scroll area, and a missing arrow is skipped.
 */
#include "WordConnect/Demo/Scripts/ScrollArrowIndicators.h"

#include "Engine/UI/RectTransform.h"

namespace Vyn::WordConnect::Demo {
namespace {

void Show(Engine::GameObject* indicator, bool visible)
{
    if (indicator)
        indicator->SetActive(visible);
}

float ExtentOn(const Engine::RectTransform& rect, int axis, bool scaled)
{
    // The rectangle's size leaves out the object's own scale, so content 1000 wide at scale 0.5
    // has to be measured as 500.
    const Engine::Rect r = rect.rect();
    const float size = axis == 0 ? r.width : r.height;
    if (!scaled)
        return size;
    const Engine::Vector3 scale = rect.localScale();
    return size * (axis == 0 ? scale.x : scale.y);
}

}  // namespace

void ScrollArrowIndicators::OnEnable() { Show(_rightIndicator, false); }

void ScrollArrowIndicators::Update()
{
    if (!_scrollController || _scrollController->ScaleGridLayoutToFit() || !_trackedScrollArea)
        return;  // a fitted grid is always wholly in view
    // Left is the start of the horizontal axis, the bottom that of the vertical one.
    UpdateAxis(0, _leftIndicator, _rightIndicator);
    UpdateAxis(1, _downIndicator, _upIndicator);
}

void ScrollArrowIndicators::UpdateAxis(int axis, Engine::GameObject* towardsStart, Engine::GameObject* towardsEnd) const
{
    const Engine::RectTransform* content = _trackedScrollArea->content();
    const Engine::RectTransform* view = _trackedScrollArea->viewRect();
    if (!content || !view || ExtentOn(*content, axis, true) <= ExtentOn(*view, axis, false)) {
        Show(towardsStart, false);
        Show(towardsEnd, false);
        return;
    }
    const float position = axis == 0 ? _trackedScrollArea->horizontalNormalizedPosition()
                                     : _trackedScrollArea->verticalNormalizedPosition();
    // The margin keeps an arrow from lingering when scrolling stops just short of an end. At 0.95,
    // position 0.5 shows both arrows, 0.97 just the one towards the start and 0.03 just the one
    // towards the end.
    Show(towardsEnd, position < _scrollSensitivity);
    Show(towardsStart, position > 1.0f - _scrollSensitivity);
}

void ScrollArrowIndicators::SetParts(ScrollContentController* scrollController, Engine::ScrollRect* trackedScrollArea)
{
    _scrollController = scrollController;
    _trackedScrollArea = trackedScrollArea;
}

void ScrollArrowIndicators::SetIndicators(Engine::GameObject* left, Engine::GameObject* right, Engine::GameObject* up,
                                          Engine::GameObject* down)
{
    _leftIndicator = left;
    _rightIndicator = right;
    _upIndicator = up;
    _downIndicator = down;
}

}  // namespace Vyn::WordConnect::Demo
