#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Texture2D.h"

#include <memory>

namespace Engine {

// Nine-slice border of a sprite, in texture pixels from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture drawn as a UI image (always as a full rectangle).
class Sprite {
public:
    // Null, with an error logged, when the rectangle leaves the texture, the border does not fit
    // inside the rectangle or pixelsPerUnit is not positive. `pivot` is normalised (0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }  // in pixels from the rectangle's lower-left corner
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }
    bool hasBorder() const { return !border_.IsZero(); }

    // Texture coordinates of the rectangle (outer) and of its nine-slice centre (inner).
    Rect outerUV() const;
    Rect innerUV() const;

private:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace Engine
