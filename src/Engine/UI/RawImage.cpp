/*
 * Draws a texture over a rectangle, repeated as the UV rectangle asks. Tiling is done with
 * geometry: both axes are split at whole UV numbers, and each pair of column and row becomes a
 * quad with its UVs inside one repetition. Without a repeating texture, or beyond the tile limit,
 * one quad is drawn with the UVs as given.
 */
#include "Engine/UI/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

constexpr int maxTilesPerAxis = 256;

struct Piece {
    float t0, t1;    // along the rectangle, 0..1
    float uv0, uv1;  // inside one repetition of the texture
};

// Splits the UV range [from, to] where it crosses whole repetitions of the texture.
std::vector<Piece> Split(float from, float to)
{
    std::vector<float> cuts{0.0f, 1.0f};
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    if (to != from) {
        // Only whole numbers strictly inside the range cut it: from 0.5 to 2.25 the cuts fall at 1
        // and 2, giving pieces 0.5 to 1, 0 to 1 and 0 to 0.25.
        for (float k = std::floor(low) + 1.0f; k < high; k += 1.0f)
            cuts.push_back((k - from) / (to - from));
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<Piece> pieces;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = from + (to - from) * cuts[i];
        const float b = from + (to - from) * cuts[i + 1];
        // The midpoint picks the repetition, as the ends may lie on whole numbers: 1 to 2 has
        // midpoint 1.5, so it becomes 0 to 1.
        const float repetition = std::floor((a + b) * 0.5f);
        pieces.push_back({cuts[i], cuts[i + 1], a - repetition, b - repetition});
    }
    return pieces;
}

}  // namespace

void RawImage::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const
{
    const Rect uv = uvRect_;
    const bool tiles = texture_ && texture_->wrapMode() == TextureWrapMode::Repeat &&
                       std::abs(uv.width) <= maxTilesPerAxis && std::abs(uv.height) <= maxTilesPerAxis;
    if (!tiles) {
        mesh.AddQuad(rect.position(), {rect.xMax(), rect.yMax()}, color(), uv.position(), {uv.xMax(), uv.yMax()});
        return;
    }
    const std::vector<Piece> columns = Split(uv.xMin(), uv.xMax());
    const std::vector<Piece> rows = Split(uv.yMin(), uv.yMax());
    for (const Piece& column : columns) {
        for (const Piece& row : rows) {
            mesh.AddQuad({rect.x + rect.width * column.t0, rect.y + rect.height * row.t0},
                         {rect.x + rect.width * column.t1, rect.y + rect.height * row.t1}, color(),
                         {column.uv0, row.uv0}, {column.uv1, row.uv1});
        }
    }
}

}  // namespace Engine
