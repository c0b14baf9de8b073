#pragma once

#include "Engine/UI/Sprite.h"
#include "Engine/UI/Texture2D.h"

#include <memory>

namespace Vyn::WordConnect::Demo {

// The game screen's plain shapes, drawn in white from code so that images tint them to any
// theme colour: rounded panels (nine-sliced), discs, the background's gradient and dot pattern.
class ShapeSprites {
public:
    // Corner radius RoundedRectRadius units at a pixels-per-unit multiplier of 1.
    static std::shared_ptr<Engine::Sprite> RoundedRect();
    static std::shared_ptr<Engine::Sprite> Circle();
    // The rim of RoundedRect, RoundedOutlineWidth units wide, clear inside (nine-sliced).
    static std::shared_ptr<Engine::Sprite> RoundedOutline();
    // Opaque at the bottom, clear at the top.
    static std::shared_ptr<Engine::Sprite> VerticalGradient();
    // A repeating tile of soft dots for a raw image's tiled UV rectangle.
    static std::shared_ptr<Engine::Texture2D> DotPattern();

    static constexpr float RoundedRectRadius = 48.0f;
    static constexpr float RoundedOutlineWidth = 10.0f;
};

}  // namespace Vyn::WordConnect::Demo
