/*
 * Rebuilds a frame's UI as flat buffers of vertices, indices, text spans and commands, and
 * compares two such lists. Build takes the root canvases in draw order, collects their placements
 * and has each graphic draw itself into the list, then stamps texture versions. SamePicture relies
 * on those stamps to notice a texture whose version changed while its pointer did not.
 */
#include "Engine/UI/DrawList.h"

#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace Engine {

void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    spans.clear();
    commands.clear();
}

void DrawList::Build()
{
    Clear();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    // Kept between calls to reuse its memory, so Build must not re-enter itself or run on two
    // threads at once.
    static std::vector<GraphicPlacement> placements;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        placements.clear();
        CanvasTraversal::Collect(*canvas, placements);
        for (const GraphicPlacement& placement : placements)
            placement.graphic->Draw(*this, placement);
    }
    for (DrawCommand& command : commands)
        command.textureVersion = command.texture ? command.texture->version() : 0;
}

namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b)
{
    // Compares raw bytes, so 0.0 and -0.0 count as different; empty vectors skip memcmp because
    // data() may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameSpan(const TextSpan& a, const TextSpan& b)
{
    return a.text == b.text && a.pixelSize == b.pixelSize && a.style == b.style && a.color == b.color &&
           a.corners == b.corners;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b)
{
    // The producing graphic is left out because it does not affect the pixels, and the clip counts
    // only when clipping is on.
    return a.type == b.type && a.texture == b.texture && a.textureVersion == b.textureVersion && a.font == b.font &&
           a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.firstSpan == b.firstSpan && a.spanCount == b.spanCount &&
           a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

bool DrawList::SamePicture(const DrawList& other) const
{
    return screenWidth == other.screenWidth && screenHeight == other.screenHeight && SameBytes(vertices, other.vertices) &&
           SameBytes(indices, other.indices) &&
           std::equal(spans.begin(), spans.end(), other.spans.begin(), other.spans.end(), SameSpan) &&
           std::equal(commands.begin(), commands.end(), other.commands.begin(), other.commands.end(), SameCommand);
}

// The result points into commands, so a later Build or Clear invalidates it.
const DrawCommand* DrawList::Find(const Graphic* graphic) const
{
    for (const DrawCommand& command : commands) {
        if (command.graphic == graphic)
            return &command;
    }
    return nullptr;
}

}  // namespace Engine
