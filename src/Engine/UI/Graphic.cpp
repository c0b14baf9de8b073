/*
 * Turns a graphic into vertices, indices and one command appended to a draw list. Draw builds the
 * mesh in local space through OnPopulateMesh and the active mesh effects, tints it and transforms
 * it to the screen, then withdraws it if it lies outside the clip. The mesh buffer is shared by
 * all graphics drawn here, so one Draw must finish with it before another starts.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

VertexHelper& scratchMesh()
{
    static VertexHelper mesh;
    return mesh;
}

// Whether the box around vertices [first, end) meets the clip rectangle (masked-out meshes are culled).
bool Overlaps(const std::vector<DrawVertex>& vertices, size_t first, const Rect& clip)
{
    // Needs at least one vertex from `first` on; Draw's visibility test has already returned when
    // the mesh is empty.
    float x0 = vertices[first].position.x, x1 = x0;
    float y0 = vertices[first].position.y, y1 = y0;
    for (size_t i = first; i < vertices.size(); ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    // The comparisons are strict, so a box that only touches the edge is outside: with a clip from
    // 0 to 100, x0 = 100 is culled.
    return x1 > clip.xMin() && x0 < clip.xMax() && y1 > clip.yMin() && y0 < clip.yMax();
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const
{
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (Component* component : t->gameObject()->ComponentsOfType<Canvas>()) {
            if (auto* canvas = static_cast<Canvas*>(component); canvas->enabled())
                return canvas;
        }
    }
    return nullptr;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const
{
    mesh.AddQuad(rect.position(), {rect.xMax(), rect.yMax()}, color_, {0, 0}, {1, 1});
}

void Graphic::BuildMesh(VertexHelper& mesh, const Rect& rect) const
{
    mesh.Clear();
    OnPopulateMesh(mesh, rect);
    for (Component* component : gameObject()->ComponentsOfType<BaseMeshEffect>()) {
        if (auto* effect = static_cast<BaseMeshEffect*>(component); effect->isActiveAndEnabled())
            effect->ModifyMesh(mesh);
    }
}

void Graphic::Draw(DrawList& list, const GraphicPlacement& placement) const
{
    VertexHelper& mesh = scratchMesh();
    BuildMesh(mesh, placement.rect);
    const Color tint = tint_.WithAlpha(tint_.a * placement.alpha);
    // Tested per vertex after the effects, so a single vertex with some alpha left is enough to
    // draw, while a tint alpha of 0 drops the whole graphic.
    const bool visible = std::any_of(mesh.vertices().begin(), mesh.vertices().end(),
                                     [&tint](const UIVertex& v) { return v.color.a * tint.a > 0.0f; });
    if (!visible || mesh.indices().empty())
        return;

    const size_t firstVertex = list.vertices.size();
    for (const UIVertex& vertex : mesh.vertices())
        list.vertices.push_back({placement.toScreen.MultiplyPoint(vertex.position).xy(), vertex.uv, vertex.color * tint});
    // The test needs screen positions, so it runs after the append. Indices and command are not
    // added yet, which leaves only the vertices to take back.
    if (placement.clipped && !Overlaps(list.vertices, firstVertex, placement.clip)) {
        list.vertices.resize(firstVertex);
        return;
    }

    DrawCommand command;
    command.type = DrawCommandType::Mesh;
    command.graphic = this;
    command.texture = mainTexture();
    command.firstVertex = static_cast<int>(firstVertex);
    command.vertexCount = mesh.currentVertCount();
    command.firstIndex = static_cast<int>(list.indices.size());
    command.indexCount = mesh.currentIndexCount();
    command.clipped = placement.clipped;
    command.clip = placement.clip;
    // Indices are copied as they are, counted from the mesh's own first vertex; the command's
    // firstVertex locates them in the shared list.
    list.indices.insert(list.indices.end(), mesh.indices().begin(), mesh.indices().end());
    list.commands.push_back(std::move(command));
}

bool Graphic::Raycast(Vector2 screenPoint, const GraphicPlacement& placement) const
{
    return raycastTarget_ && placement.blocksRaycasts && placement.Contains(screenPoint);
}

}  // namespace Engine
