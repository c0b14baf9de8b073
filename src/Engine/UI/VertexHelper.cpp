/*
 * Collects vertices and the triangle indices that refer to them. Clear empties both lists
 * together, so no index outlives its vertex.
 */
#include "Engine/UI/VertexHelper.h"

namespace Engine {

void VertexHelper::Clear()
{
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c)
{
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddQuad(Vector2 positionMin, Vector2 positionMax, Color color, Vector2 uvMin, Vector2 uvMax)
{
    // Indices are absolute, so a quad counts from the vertices already there: after one quad the
    // next starts at 4.
    const int start = currentVertCount();
    AddVert(Vector3(positionMin.x, positionMin.y), color, {uvMin.x, uvMin.y});
    AddVert(Vector3(positionMin.x, positionMax.y), color, {uvMin.x, uvMax.y});
    AddVert(Vector3(positionMax.x, positionMax.y), color, {uvMax.x, uvMax.y});
    AddVert(Vector3(positionMax.x, positionMin.y), color, {uvMax.x, uvMin.y});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine
