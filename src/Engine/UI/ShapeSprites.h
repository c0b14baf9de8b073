#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Texture2D.h"

#include <memory>

namespace Engine {

// Plain shapes drawn from code, for images to tint to any colour: rounded rectangles (nine-sliced,
// so that their corners keep the radius at any size) and their rims, discs, a vertical gradient
// and a dot pattern. Edges are anti-aliased over one pixel; outside a shape its pixels keep the
// shape's colour at no opacity, so that filtering never darkens the edge.
class ShapeSprites {
public:
    ShapeSprites() = delete;

    // A width × height pixel rounded rectangle in `fill`, whose outer `borderWidth` pixels are in
    // `border`; nine-sliced at the radius, 100 pixels per unit.
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, Color fill,
                                               Color border = Color::Clear(), float borderWidth = 0.0f);
    // White, with a corner radius of RoundedRectRadius units at a pixels-per-unit multiplier of 1.
    static std::shared_ptr<Sprite> RoundedRect();
    // The rim of RoundedRect, RoundedOutlineWidth units wide, clear inside.
    static std::shared_ptr<Sprite> RoundedOutline();
    static std::shared_ptr<Sprite> Circle();
    // Opaque at the bottom, clear at the top.
    static std::shared_ptr<Sprite> VerticalGradient();
    // A repeating tile of soft dots for a raw image's tiled UV rectangle.
    static std::shared_ptr<Texture2D> DotPattern();

    static constexpr float RoundedRectRadius = 48.0f;
    static constexpr float RoundedOutlineWidth = 10.0f;
};

}  // namespace Engine
