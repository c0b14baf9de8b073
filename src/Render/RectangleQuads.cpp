/*
 * Goes through an index list six at a time and, where two triangles form a plain rectangle,
 * reorders their indices and rounds their corners. QuadVertices finds the four vertices, then
 * RectangleCorners tests and orders them; an empty result from either leaves that run as it was.
 * Vertices are changed in place, so a corner that other runs also index moves for them too.
 */
#include "Render/RectangleQuads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Render {
namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The rectangle's corners as top-left, top-right, bottom-right, bottom-left (SDL's y down), when
// the four vertices are one.
std::optional<std::array<int, 4>> RectangleCorners(const std::vector<SDL_Vertex>& vertices, const std::array<int, 4>& corners)
{
    // The box around the four corners, grown from the first one.
    float left = vertices[static_cast<size_t>(corners[0])].position.x, right = left;
    float top = vertices[static_cast<size_t>(corners[0])].position.y, bottom = top;
    for (const int index : corners) {
        const SDL_FPoint p = vertices[static_cast<size_t>(index)].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    std::array<int, 4> ordered{-1, -1, -1, -1};
    for (const int index : corners) {
        const SDL_FPoint p = vertices[static_cast<size_t>(index)].position;
        // Each corner must lie exactly on a corner of the box, so a quad turned even slightly is
        // refused.
        if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom))
            return std::nullopt;
        const size_t slot = p.y == top ? (p.x == left ? 0 : 1) : (p.x == right ? 2 : 3);
        // A box without width or height puts two corners in one slot and is refused here. Four
        // corners without a clash fill all four slots, so no -1 is left to index with below.
        if (ordered[slot] != -1)
            return std::nullopt;
        ordered[slot] = index;
    }
    const SDL_Vertex& tl = vertices[static_cast<size_t>(ordered[0])];
    const SDL_Vertex& tr = vertices[static_cast<size_t>(ordered[1])];
    const SDL_Vertex& br = vertices[static_cast<size_t>(ordered[2])];
    const SDL_Vertex& bl = vertices[static_cast<size_t>(ordered[3])];
    // Mirrored coordinates pass, but a texture area turned by a quarter does not.
    const bool axisAlignedUv = tl.tex_coord.y == tr.tex_coord.y && bl.tex_coord.y == br.tex_coord.y &&
                               tl.tex_coord.x == bl.tex_coord.x && tr.tex_coord.x == br.tex_coord.x;
    const bool oneColor = SameColor(tl.color, tr.color) && SameColor(tl.color, br.color) && SameColor(tl.color, bl.color);
    if (!axisAlignedUv || !oneColor)
        return std::nullopt;
    return ordered;
}

// The four distinct vertices of two triangles that share an edge.
std::optional<std::array<int, 4>> QuadVertices(const int* triangles)
{
    std::array<int, 4> distinct{};
    size_t count = 0;
    // Counting distinct indices decides: 0 1 2 0 2 3 gives four, two separate triangles reach a
    // fifth and are refused, and one triangle given twice stops at three.
    for (int i = 0; i < 6; ++i) {
        if (std::find(distinct.begin(), distinct.begin() + static_cast<ptrdiff_t>(count), triangles[i]) !=
            distinct.begin() + static_cast<ptrdiff_t>(count))
            continue;
        if (count == distinct.size())
            return std::nullopt;
        distinct[count++] = triangles[i];
    }
    if (count != distinct.size())
        return std::nullopt;
    return distinct;
}

}  // namespace

void RectangleQuads::PrepareForBlits(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
{
    // Runs start at multiples of six, so a rectangle whose triangles fall into two runs is not
    // recognised, and leftover indices at the end stay as they are.
    for (size_t first = 0; first + 6 <= indices.size(); first += 6) {
        const std::optional<std::array<int, 4>> quad = QuadVertices(indices.data() + first);
        if (!quad)
            continue;
        const std::optional<std::array<int, 4>> corners = RectangleCorners(vertices, *quad);
        if (!corners)
            continue;
        const auto [topLeft, topRight, bottomRight, bottomLeft] = *corners;
        // The same four vertices in another order, so the run keeps its length and later runs keep
        // their place.
        const std::array<int, 6> split{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
        std::copy(split.begin(), split.end(), indices.begin() + static_cast<ptrdiff_t>(first));
        for (const int corner : *corners) {
            SDL_FPoint& position = vertices[static_cast<size_t>(corner)].position;
            // Neighbours with an edge at 10.4 both get 10. Rounding a whole number changes
            // nothing, so a shared vertex can pass here more than once.
            position = {std::round(position.x), std::round(position.y)};
        }
    }
}

}  // namespace Render
