/*
 * Converts between anchors, pivot, anchored position and size delta and the rectangle, offsets and
 * local position they describe. Only the former and a depth are stored here; the rest is worked
 * out on each call from the parent's rectangle, which in turn asks its own parent. A change to a
 * parent's size therefore shows in its children at once, and setters that read the parent's size
 * fit only the size it has at that moment.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"

namespace Engine {
namespace {

float& Along(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
float Along(const Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    anchorMin_ = min;
    anchorMax_ = max;
}

void RectTransform::SetAnchoredPosition3D(Vector3 value)
{
    anchoredPosition_ = value.xy();
    depth_ = value.z;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moves the lower-left corner and keeps the upper-right one: with size delta 100, pivot 0.5
    // and position 0, raising the offset from -50 to -30 gives size delta 80 and position 10, so
    // the other edge stays at 50.
    const Vector2 change = value - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2(1.0f, 1.0f) - pivot_);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2(1.0f, 1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 change = value - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

RectTransform* RectTransform::Of(const Transform* transform)
{
    return transform ? transform->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const
{
    if (const RectTransform* parentRect = Of(parent()))
        return parentRect->rect();
    return {};
}

Rect RectTransform::RectFor(Vector2 parentSize) const
{
    // The anchors set the share of the parent and the size delta adds to it: a parent 400 wide,
    // anchors 0 to 1 and a size delta of -20 give 380.
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectFor(parentRect().size()); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const Vector2 parentSize = parentRect().size();
    Along(sizeDelta_, axis) = size - Along(parentSize, axis) * (Along(anchorMax_, axis) - Along(anchorMin_, axis));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Along(anchorMin_, axis) = anchor;
    Along(anchorMax_, axis) = anchor;
    Along(sizeDelta_, axis) = size;
    const float pivot = Along(pivot_, axis);
    // Places the pivot so that the edge lands at the inset: from the right with inset 10, size 100
    // and pivot 0.5 it is -10 - 50 = -60, which puts the right edge at -10.
    Along(anchoredPosition_, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const
{
    const Vector2 anchorReference = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    const Vector2 reference = parent.position() + Vector2::Scale(parent.size(), anchorReference);
    return Vector3(reference + anchoredPosition_, depth_);
}

Vector3 RectTransform::localPosition() const { return LocalPositionIn(parentRect()); }

void RectTransform::SetLocalPosition(Vector3 position)
{
    const Vector3 current = localPosition();
    anchoredPosition_ += position.xy() - current.xy();
    depth_ = position.z;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Affine toWorld = localToWorldMatrix();
    for (Vector3& corner : corners)
        corner = toWorld.MultiplyPoint(corner);
    return corners;
}

void RectTransform::TakeOver(Transform& replaced)
{
    Transform::TakeOver(replaced);
    // The qualified call reads the position held by the base; the override would give the one
    // derived from the anchors.
    SetLocalPosition(Transform::localPosition());
}

}  // namespace Engine
