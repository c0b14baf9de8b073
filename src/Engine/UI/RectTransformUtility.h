#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and rectangles. `camera` is the camera that sees the
// rectangle's canvas: null for an overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screenPoint);
    // The screen point in the rectangle's local space (its origin is the pivot); false when the
    // rectangle is turned edge-on and has no such point.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

    // The rectangle's local space to screen pixels, through the canvas it is drawn on.
    static Affine LocalToScreenMatrix(const RectTransform& rect);
    // The box around the rectangle on screen, and its centre.
    static Rect ScreenRect(const RectTransform& rect);
    static Vector2 ScreenCenter(const RectTransform& rect);
};

}  // namespace Engine
