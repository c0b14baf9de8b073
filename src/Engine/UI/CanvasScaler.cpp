/*
 * Turns the scaling settings into one factor and writes it to the canvas on the same object. Each
 * setter stores its value and calls Apply, which does nothing while the component is inactive, so
 * settings made then reach the canvas when OnEnable calls Apply. Disabling puts the canvas factor
 * back to 1.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    uiScaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode)
{
    screenMatchMode_ = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    // Zero and negative factors become 0.01, so the stored factor stays positive.
    scaleFactor_ = std::max(factor, 0.01f);
    Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value)
{
    referencePixelsPerUnit_ = value;
    Apply();
}

float CanvasScaler::ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match)
{
    // Guards the divisions and logarithms below; a screen or reference without area gives a
    // neutral scale of 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float widthRatio = screen.x / reference.x;
    const float heightRatio = screen.y / reference.y;
    switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Blending in log space keeps the result symmetric between growing and shrinking screens.
        const float logWidth = std::log2(widthRatio);
        const float logHeight = std::log2(heightRatio);
        // A 1440x1280 screen against 720x1280 gives ratios 2 and 1, so logs 1 and 0; match 0.5
        // yields 2^0.5, about 1.41, where a plain average would give 1.5.
        return std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
    }
    return 1.0f;
}

float CanvasScaler::ComputeScaleFactor() const
{
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return ScaleFor(screen, referenceResolution_, screenMatchMode_, matchWidthOrHeight_);
}

void CanvasScaler::Apply()
{
    if (!isActiveAndEnabled())
        return;
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
        canvas->SetScaleFactor(ComputeScaleFactor());
    }
}

void CanvasScaler::OnDisable()
{
    if (auto* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.0f);
}

}  // namespace Engine
