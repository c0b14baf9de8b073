#pragma once

// The rendering contract for src/Render: everything one frame of UI becomes. The renderer draws
// the commands in order and asks the UI nothing else. Build() walks the canvases of the loaded
// scenes: root canvases by sorting order (ties in hierarchy order), within a canvas parents before
// children and siblings in order. All positions are screen pixels with y up from the bottom of the
// screen; colours are RGBA floats in [0, 1] with group opacity already multiplied in.
//
// A mesh command is a list of triangles: nine-slicing, preserve-aspect, fill, rotation, scale and
// mesh modifiers are already resolved into its vertices. Its texture is a Texture2D (rows from the
// bottom, v = 0 at row 0) or none for a plain white fill tinted by the vertex colours. UVs lie in
// [0, 1] except on clamped textures, where the edge texels extend.
//
// A text command is a laid-out text: one span per run of one style on one line. Each span names
// its UTF-8 text, the pixel size to rasterise at (the layout size times the on-screen scale) and
// the quad its line box maps to: corner 0 is (0, -descent), 1 is (0, ascent), 2 is (width, ascent),
// 3 is (width, -descent) of the span in its own layout units, where width is the sum of the
// advances the backend's FontMetrics reported. Ink outside the line box (diacritics stacked above
// the ascent) extends the same mapping.
//
// Any command may carry a clip rectangle (scroll-view masks); nothing outside it is drawn.

#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/FontMetrics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font;
class Graphic;
class Texture2D;

struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct TextSpan {
    std::string text;               // UTF-8
    float pixelSize = 0.0f;
    FontStyle style = FontStyle::Normal;
    Color color;
    std::array<Vector2, 4> corners;  // lower-left, upper-left, upper-right, lower-right
};

enum class DrawCommandType { Mesh, Text };

struct DrawCommand {
    DrawCommandType type = DrawCommandType::Mesh;
    const Graphic* graphic = nullptr;          // what produced it (for tests and tools)
    std::shared_ptr<const Texture2D> texture;  // mesh: null draws white
    uint64_t textureVersion = 0;               // the texture's version when the list was built
    std::shared_ptr<const Font> font;          // text
    int firstVertex = 0;                       // mesh: vertices[firstVertex, +vertexCount)
    int vertexCount = 0;
    int firstIndex = 0;                        // mesh: indices[firstIndex, +indexCount), relative to firstVertex
    int indexCount = 0;
    int firstSpan = 0;                         // text: spans[firstSpan, +spanCount)
    int spanCount = 0;
    bool clipped = false;
    Rect clip;                                 // screen pixels, when clipped
};

class DrawList {
public:
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<TextSpan> spans;
    std::vector<DrawCommand> commands;

    // Replaces the contents with the current UI of the loaded scenes (buffers are reused).
    void Build();
    void Clear();

    // The first command a graphic produced, or null.
    const DrawCommand* Find(const Graphic* graphic) const;
    // Whether drawing this list gives the same picture as drawing `other`.
    bool SamePicture(const DrawList& other) const;
};

}  // namespace Engine
