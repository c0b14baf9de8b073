#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

// The part of a rectangle a radial fill shows, as a triangle fan. Angles are measured in the
// rectangle's normalised square, so half of a 90° fill always cuts along the diagonal.
class RadialFill {
public:
    // `degrees` is 90, 180 or 360; `origin` as Image's fill origins.
    static void Build(VertexHelper& mesh, const Rect& rect, const Rect& uv, int degrees, int origin, float amount,
                      bool clockwise, Color color);

private:
    static Vector2 Centre(int degrees, int origin);
    // The angle range [low, high] the fill sweeps, in degrees counter-clockwise from +x.
    static void Range(int degrees, int origin, bool clockwise, float& low, float& high);
    static Vector2 BoundaryPoint(Vector2 centre, float degrees);
};

}  // namespace Engine
