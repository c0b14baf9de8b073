/*
 * Provides the 2D transform arithmetic for placing, nesting and inverting coordinate spaces. TRS
 * builds a transform, the product chains two, and Inverse undoes one.
 */
#pragma once

#include "Engine/Core/Vector3.h"

#include <cmath>

namespace Engine {

// A 2D affine transform with a z offset: x' = a·x + c·y + tx, y' = b·x + d·y + ty, z' = z + tz.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f, tz = 0.0f;

    // Scales first, then rotates, then translates: with 90 degrees, scale (2, 1) and no
    // translation, the point (1, 0) goes to about (0, 2).
    static Affine TRS(Vector3 translation, float rotationZDegrees, Vector3 scale)
    {
        const float radians = rotationZDegrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y, translation.z};
    }

    // The right-hand transform applies first, so parent * child takes child coordinates to the
    // parent's space.
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, o.tz + tz};
    }

    Vector3 MultiplyPoint(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine Inverse() const
    {
        const float det = a * d - b * c;
        // A zero scale on an axis cannot be undone; everything maps to x 0, y 0 instead of
        // dividing by zero.
        if (det == 0.0f)
            return {0, 0, 0, 0, 0, 0, -tz};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
};

}  // namespace Engine
