/*
 * Styles one image after another through setters alone, so an existing ghost can be brought back
 * in line with the element without being cloned again.
 */
#include "Intro/GlitchLogoAnimator.h"

#include "Engine/UI/RectTransform.h"

void GlitchLogoAnimator::CopyImageStyle(const Engine::Image& source, Engine::Image& target)
{
    // The colour is left out, so the target keeps its own tint.
    target.SetSprite(source.sprite());
    target.SetOverrideSprite(source.overrideSprite());
    target.SetType(source.type());
    target.SetPreserveAspect(source.preserveAspect());
    target.SetFillCenter(source.fillCenter());
    target.SetFillMethod(source.fillMethod());
    target.SetFillOrigin(source.fillOrigin());
    target.SetFillClockwise(source.fillClockwise());
    target.SetFillAmount(source.fillAmount());
    target.SetUseSpriteMesh(source.useSpriteMesh());
    target.SetPixelsPerUnitMultiplier(source.pixelsPerUnitMultiplier());

    // Position, rotation and scale come along too, which overwrites any offset on the target; a
    // caller that wants one sets it afterwards.
    const Engine::RectTransform* from = source.rectTransform();
    Engine::RectTransform* to = target.rectTransform();
    to->SetAnchors(from->anchorMin(), from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetSizeDelta(from->sizeDelta());
    to->SetAnchoredPosition(from->anchoredPosition());
    to->SetLocalRotationZ(from->localRotationZ());
    to->SetLocalScale(from->localScale());
}
