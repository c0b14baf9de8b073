#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Transform;

// Where one graphic ends up this frame.
struct GraphicPlacement {
    Graphic* graphic = nullptr;
    Affine toScreen;       // the graphic's rectangle space to screen pixels
    Rect rect;             // its rectangle
    float alpha = 1.0f;    // product of the group alphas above it
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;             // screen pixels

    // Whether a screen point lies inside the rectangle and the clip.
    bool Contains(Vector2 screenPoint) const;
    // A screen point in the rectangle's space; none when the graphic is collapsed to nothing.
    std::optional<Vector2> LocalPoint(Vector2 screenPoint) const;
};

// Walks a root canvas's active tree in drawing order (parents first, siblings in order), carrying
// transforms, group opacity, raycast blocking and mask clipping down.
class CanvasTraversal {
public:
    static void Collect(const Canvas& root, std::vector<GraphicPlacement>& out);
    // The box around a local rectangle on screen.
    static Rect ScreenBounds(const Affine& toScreen, const Rect& rect);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace Engine
