/*
 * Reports a press of the dot as OnClick with its Index and, on SetDotActive, switches its colour
 * at once while its width glides to the new size.
 */
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageDotUI.h"

#include "Engine/Core/Delegate.h"
#include "VynTween/Runtime/VynTween.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

using Tweening::Easing;
using Tweening::VynTween;

void PageDotUI::SetParts(Engine::Image* image, Engine::Button* button, Engine::Color activeColor, Engine::Color inactiveColor)
{
    _image = image;
    _button = button;
    _activeColor = activeColor;
    _inactiveColor = inactiveColor;
}

void PageDotUI::OnEnable()
{
    if (_button)
        _button->onClick().Subscribe(this, &PageDotUI::Clicked);
}

void PageDotUI::OnDisable()
{
    if (_button)
        _button->onClick().Unsubscribe(this, &PageDotUI::Clicked);
}

void PageDotUI::Clicked() { OnClick.Raise(Index); }

void PageDotUI::SetDotActive(bool active)
{
    // Stopped first, or the old animation would go on setting the width against the new one.
    _activeAnimation.Stop();
    // The active dot cannot be pressed, since Pagination::SetPage would accept the shown page and
    // raise PageChanged again.
    _button->SetInteractable(!active);
    SetColor(active ? _activeColor : _inactiveColor);
    const Engine::Delegate<float> setWidth(this, [this](float width) { RectTransform()->SetSizeDelta({width, Height}); });
    const float target = active ? ActiveWidth : InactiveWidth;
    // Starts from the present width, so a change in the middle of an animation goes on without a
    // jump; the last callback sets the exact target.
    _activeAnimation = VynTween::Value(RectTransform()->sizeDelta().x, target, WidthSeconds, Easing::EASE_IN_OUT_QUAD,
                                       setWidth, [setWidth, target] { setWidth(target); });
}

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
