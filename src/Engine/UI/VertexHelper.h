#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

#include <vector>

namespace Engine {

struct UIVertex {
    Vector3 position;  // in the graphic's rectangle space
    Color color;
    Vector2 uv;
};

// The mesh of one graphic while it is being built; mesh effects read and change it. A quad is
// added as lower-left, upper-left, upper-right, lower-right with triangles (0, 1, 2), (2, 3, 0).
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { vertices_.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c);
    void AddQuad(Vector2 positionMin, Vector2 positionMax, Color color, Vector2 uvMin, Vector2 uvMax);

    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(static_cast<size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(static_cast<size_t>(index)) = vertex; }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
