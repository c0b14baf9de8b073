#pragma once

#include <SDL.h>

#include <vector>

namespace Render {

// Rectangles that SDL's software renderer draws as blits: axis-aligned, of one colour, with
// axis-aligned texture coordinates. SDL 2.26 samples only a texture's first row when such a
// rectangle's two triangles share its bottom-left to top-right diagonal, and blits to whole pixels,
// leaving seams between neighbours (nine-slice parts) whose shared edge falls between pixels. Such
// a rectangle looks the same however it is split, so it is split along the other diagonal, and its
// corners are snapped to whole pixels, the same way for every rectangle that shares an edge.
class RectangleQuads {
public:
    // Rewrites each run of six indices that draws such a rectangle, and its vertices.
    static void PrepareForBlits(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
};

}  // namespace Render
