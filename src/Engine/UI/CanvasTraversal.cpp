/*
 * Flattens a canvas tree into a list of placements, one per enabled graphic on an active object.
 * Collect seeds an Inherited state from what lies above the canvas, and Visit recurses from there,
 * updating the state at each object before recording its graphics and handing it to the children.
 * A placement can then answer hit tests by taking a screen point back through the inverse
 * transform.
 */
#include "Engine/UI/CanvasTraversal.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

struct Inherited {
    Affine parentToScreen;
    Rect parentRect;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

void ApplyGroups(const GameObject& object, Inherited& state)
{
    for (const Component* component : object.ComponentsOfType<CanvasGroup>()) {
        const auto* group = static_cast<const CanvasGroup*>(component);
        if (!group->enabled())
            continue;
        // Replaces what has been gathered so far instead of combining with it: an inherited alpha
        // of 0.5 and a group alpha of 0.8 give 0.8 here, but 0.4 in the other branch.
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocksRaycasts = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        }
    }
}

// Takes the state by value, so each child starts from its parent's result and siblings cannot
// affect one another. An inactive object drops its whole subtree.
void Visit(const Transform& transform, Inherited state, std::vector<GraphicPlacement>& out)
{
    const GameObject& object = *transform.gameObject();
    if (!object.activeInHierarchy())
        return;
    const auto* rectTransform = object.GetComponent<RectTransform>();
    const Vector3 position = rectTransform ? rectTransform->LocalPositionIn(state.parentRect) : transform.localPosition();
    const Affine toScreen =
        state.parentToScreen * Affine::TRS(position, transform.localRotationZ(), transform.localScale());
    const Rect rect = rectTransform ? rectTransform->RectFor(state.parentRect.size()) : Rect{};

    ApplyGroups(object, state);
    // Masks clip the graphics of their own object too, so they are found first.
    for (const Component* component : object.ComponentsOfType<RectMask2D>()) {
        if (static_cast<const RectMask2D*>(component)->enabled()) {
            const Rect bounds = CanvasTraversal::ScreenBounds(toScreen, rect);
            // Nested masks can only narrow the clip. It is an upright box, so a rotated mask clips
            // to the bounds of its rotated rectangle.
            state.clip = state.clipped ? CanvasTraversal::Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    for (Component* component : object.ComponentsOfType<Graphic>()) {
        if (auto* graphic = static_cast<Graphic*>(component); graphic->enabled())
            out.push_back({graphic, toScreen, rect, state.alpha, state.blocksRaycasts, state.clipped, state.clip});
    }
    state.parentToScreen = toScreen;
    state.parentRect = rect;
    for (const Transform* child : transform.children())
        Visit(*child, state, out);
}

}  // namespace

bool GraphicPlacement::Contains(Vector2 screenPoint) const
{
    if (clipped && !clip.Contains(screenPoint))
        return false;
    const std::optional<Vector2> local = LocalPoint(screenPoint);
    return local && rect.Contains(*local);
}

std::optional<Vector2> GraphicPlacement::LocalPoint(Vector2 screenPoint) const
{
    const Affine toLocal = toScreen.Inverse();
    // With all four linear terms zero, every screen point would land on one spot, so there is no
    // answer and Contains reports a miss.
    if (toLocal.a == 0 && toLocal.b == 0 && toLocal.c == 0 && toLocal.d == 0)
        return std::nullopt;
    return toLocal.MultiplyPoint(Vector3(screenPoint)).xy();
}

Rect CanvasTraversal::ScreenBounds(const Affine& toScreen, const Rect& rect)
{
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    // Starts from a real corner rather than from zero, which would stretch the box to the screen
    // origin.
    Vector2 low = toScreen.MultiplyPoint(Vector3(corners[0])).xy();
    Vector2 high = low;
    for (const Vector2& corner : corners) {
        const Vector2 p = toScreen.MultiplyPoint(Vector3(corner)).xy();
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect CanvasTraversal::Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Disjoint rectangles give zero size rather than negative: x ranges 0 to 10 and 20 to 30 give
    // x0 20, x1 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void CanvasTraversal::Collect(const Canvas& root, std::vector<GraphicPlacement>& out)
{
    const Transform& transform = *root.transform();
    Inherited state;
    const Transform* parent = transform.parent();
    // Stops at the parent's matrix because Visit applies the root's own local transform; including
    // it here would apply it twice.
    state.parentToScreen = root.worldToScreenMatrix() * (parent ? parent->localToWorldMatrix() : Affine{});
    if (const RectTransform* parentRect = RectTransform::Of(parent))
        state.parentRect = parentRect->rect();
    for (const Transform* t = parent; t; t = t->parent())
        ApplyGroups(*t->gameObject(), state);
    Visit(transform, state, out);
}

}  // namespace Engine

