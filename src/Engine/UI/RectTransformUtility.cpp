/*
 * Converts points and boxes between screen pixels, world space and a rectangle's local space by
 * chaining affine matrices and inverting them for the way back. The point conversions take the
 * camera from the caller; the world-point and containment calls both build on the local-point one,
 * so they fail for the same edge-on rectangles. The calls without a camera use the canvas found
 * above the rectangle instead.
 */
#include "Engine/UI/RectTransformUtility.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

Affine WorldToScreen(const Camera* camera) { return camera ? camera->worldToScreenMatrix() : Affine{}; }

}  // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint)
{
    return WorldToScreen(camera).MultiplyPoint(worldPoint).xy();
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screenPoint)
{
    return WorldToScreen(camera).Inverse().MultiplyPoint(Vector3(screenPoint));
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    const Affine toScreen = WorldToScreen(camera) * rect.localToWorldMatrix();
    // A zero determinant means the rectangle is flattened to a line or point on screen, for
    // example by an x scale of 0, so there is no inverse to take. localPoint is then left
    // unwritten.
    if (toScreen.a * toScreen.d - toScreen.b * toScreen.c == 0.0f)
        return false;
    localPoint = toScreen.Inverse().MultiplyPoint(Vector3(screenPoint)).xy();
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    worldPoint = rect.TransformPoint(Vector3(local));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    // The order of the operands matters: local holds a result only once the conversion has
    // succeeded.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Affine RectTransformUtility::LocalToScreenMatrix(const RectTransform& rect)
{
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    // The right-hand matrix applies first: local to world, then world to screen. With no canvas
    // above, world coordinates are taken as pixels.
    return (canvas ? canvas->worldToScreenMatrix() : Affine{}) * rect.localToWorldMatrix();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect)
{
    return CanvasTraversal::ScreenBounds(LocalToScreenMatrix(rect), rect.rect());
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect)
{
    // Affine maps keep midpoints, so mapping the local centre is enough even for a rotated
    // rectangle.
    return LocalToScreenMatrix(rect).MultiplyPoint(Vector3(rect.rect().center())).xy();
}

}  // namespace Engine
