#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector2.h"

#include <array>

namespace Engine {

// The rectangle layout of a UI object: anchors in its parent's rectangle, a pivot, an anchored
// position and a size delta. The local position follows from these and the parent's rectangle
// (a parent that is not a RectTransform counts as an empty rectangle at its origin); y grows up.
class RectTransform : public Transform {
public:
    ENGINE_COMPONENT(RectTransform)

    // The rectangle transform of an object, or null when it has a plain transform (found without a
    // type search).
    static RectTransform* Of(const Transform* transform);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    // Both anchors at once (a point when min equals max).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector3 anchoredPosition3D() const { return Vector3(anchoredPosition_, depth_); }
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    // Edges relative to the anchors: lower-left and upper-right corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const;
    Rect RectFor(Vector2 parentSize) const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at one edge of the parent; `inset` from that edge, `size` along the axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    // The local position inside a parent with the given rectangle.
    Vector3 LocalPositionIn(const Rect& parentRect) const;

    // Corners in local or world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle of the parent when it is a RectTransform, else an empty one.
    Rect parentRect() const;

protected:
    void TakeOver(Transform& replaced) override;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    float depth_ = 0.0f;
};

}  // namespace Engine
