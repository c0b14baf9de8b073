/*
 * Builds the visible part of a radially filled rectangle as a triangle fan. Build works in a unit
 * square: Centre gives the fan's hub, Range the angles of a full sweep, and BoundaryPoint the
 * outline points where the fill starts and ends; corners passed on the way are added between them.
 * Points are scaled to the rectangle and its UV area only when the vertices are written.
 */
#include "Engine/UI/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

constexpr float pi = 3.14159265358979f;
constexpr float epsilon = 1e-5f;

// How far `angle` lies along the sweep from `start` (in the sweep's direction), in [0, 360).
float Progress(float start, float angle, float direction)
{
    float delta = (angle - start) * direction;
    // fmod keeps the sign, so a negative result is moved up by 360: from 90 clockwise, angle 135
    // gives -45 and so 315.
    delta = std::fmod(delta, 360.0f);
    return delta < 0.0f ? delta + 360.0f : delta;
}

}  // namespace

Vector2 RadialFill::Centre(int degrees, int origin)
{
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    origin = std::clamp(origin, 0, 3);
    if (degrees == 90)
        return corners[origin];
    if (degrees == 180)
        return edges[origin];
    return {0.5f, 0.5f};
}

void RadialFill::Range(int degrees, int origin, bool clockwise, float& low, float& high)
{
    static const float quadrantStart[4] = {0, 270, 180, 90};
    static const float halfStart[4] = {0, -90, 180, 90};
    static const float fullStart[4] = {270, 180, 90, 0};
    origin = std::clamp(origin, 0, 3);
    if (degrees == 90) {
        low = quadrantStart[origin];
        high = low + 90.0f;
    } else if (degrees == 180) {
        low = halfStart[origin];
        high = low + 180.0f;
    } else {
        // Build starts a clockwise fill at high, so both directions begin at the same ray: for
        // origin 0, clockwise runs from 270 down to -90 and counter-clockwise from 270 up to 630.
        low = clockwise ? fullStart[origin] - 360.0f : fullStart[origin];
        high = low + 360.0f;
    }
}

Vector2 RadialFill::BoundaryPoint(Vector2 centre, float degrees)
{
    const float radians = degrees * pi / 180.0f;
    const Vector2 d(std::cos(radians), std::sin(radians));
    // The nearest side the ray meets gives t. Near-zero components are skipped: from (0, 0) at 90
    // degrees the cosine may round to a tiny negative number, and the side x = 0 would then give t
    // = 0.
    float t = 1e9f;
    if (d.x > epsilon) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -epsilon) t = std::min(t, -centre.x / d.x);
    if (d.y > epsilon) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -epsilon) t = std::min(t, -centre.y / d.y);
    const Vector2 p = centre + d * t;
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

void RadialFill::Build(VertexHelper& mesh, const Rect& rect, const Rect& uv, int degrees, int origin, float amount,
                       bool clockwise, Color color)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount < 0.001f)
        return;
    float low = 0.0f, high = 0.0f;
    Range(degrees, origin, clockwise, low, high);
    const float direction = clockwise ? -1.0f : 1.0f;
    const float start = clockwise ? high : low;
    const float sweep = amount * static_cast<float>(degrees);
    const Vector2 centre = Centre(degrees, origin);

    std::vector<Vector2> points{BoundaryPoint(centre, start)};
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 d = corner - centre;
        if (d.Magnitude() < epsilon)
            continue;
        const float progress = Progress(start, std::atan2(d.y, d.x) * 180.0f / pi, direction);
        // Corners at either end of the sweep are already covered by the boundary points. For 360
        // degrees, origin 0, counter-clockwise and half full, start is 270 and sweep 180, so
        // corners (1, 0) at 45 and (1, 1) at 135 are kept.
        if (progress > epsilon && progress < sweep - epsilon)
            corners.emplace_back(progress, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [progress, corner] : corners)
        points.push_back(corner);
    points.push_back(BoundaryPoint(centre, start + direction * sweep));

    const auto addVertex = [&](Vector2 n) {
        mesh.AddVert(Vector3(rect.x + n.x * rect.width, rect.y + n.y * rect.height), color,
                     {uv.x + n.x * uv.width, uv.y + n.y * uv.height});
    };
    const int first = mesh.currentVertCount();
    addVertex(centre);
    for (Vector2 p : points)
        addVertex(p);
    for (int i = 1; i < static_cast<int>(points.size()); ++i)
        mesh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace Engine
