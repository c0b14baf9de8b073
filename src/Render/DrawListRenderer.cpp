/*
 * Turns a draw list into SDL calls. Commands run in list order, which is also painting order: each
 * one sets its clip, then draws a mesh or a run of text spans. Positions from both kinds pass
 * through ToSdl, which turns the y axis over. Textures and span images come from two caches, and
 * each cache is told when the frame ends, after the last command.
 */
#include "Render/DrawListRenderer.h"

#include "Engine/UI/DrawList.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Texture2D.h"
#include "Render/RectangleQuads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Render {
namespace {

SDL_Color ToSdl(const Engine::Color& color) { return {Engine::Color::ToByte(color.r), Engine::Color::ToByte(color.g), Engine::Color::ToByte(color.b), Engine::Color::ToByte(color.a)}; }

// With a screen 1080 high, a point at y 100 lands at 980, and y 0 lands on the bottom edge at
// 1080.
SDL_FPoint ToSdl(Engine::Vector2 point, int screenHeight)
{
    return {point.x, static_cast<float>(screenHeight) - point.y};
}

// Two triangles that share the diagonal from corner 0 to corner 2; the four corners must go round
// the quad in order.
constexpr std::array<int, 6> quadIndices{0, 1, 2, 0, 2, 3};

// The whole texture's size in screen pixels as this mesh draws it: its extent on screen over its
// extent in texture coordinates (the texture's own size when the mesh spans no area of it).
// Nothing when the mesh covers no area of the screen.
std::optional<Engine::Vector2> DrawnTextureSize(const Engine::DrawList& list, const Engine::DrawCommand& command)
{
    // The bounds start inside out, so the first vertex replaces both. With no vertices they stay
    // that way, the extent is negative and the result is nothing.
    Engine::Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Engine::Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    Engine::Vector2 lowUv = low;
    Engine::Vector2 highUv = high;
    for (int i = 0; i < command.vertexCount; ++i) {
        const Engine::DrawVertex& vertex = list.vertices[static_cast<size_t>(command.firstVertex + i)];
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        lowUv = {std::min(lowUv.x, vertex.uv.x), std::min(lowUv.y, vertex.uv.y)};
        highUv = {std::max(highUv.x, vertex.uv.x), std::max(highUv.y, vertex.uv.y)};
    }
    constexpr float noArea = 1e-4f;
    if (!(high.x - low.x > noArea && high.y - low.y > noArea))
        return std::nullopt;
    // Reads the texture, so the command must have one; DrawMesh calls this only for those that do.
    if (highUv.x - lowUv.x < noArea || highUv.y - lowUv.y < noArea)
        return Engine::Vector2{static_cast<float>(command.texture->width()), static_cast<float>(command.texture->height())};
    // A mesh 200 pixels wide that shows u from 0.25 to 0.75 gives 200 / 0.5 = 400 pixels for the
    // whole texture. The extents are those of the upright bounding box, also for a rotated mesh.
    return Engine::Vector2{(high.x - low.x) / (highUv.x - lowUv.x), (high.y - low.y) / (highUv.y - lowUv.y)};
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer), textures_(renderer), texts_(renderer, std::move(fonts))
{
}

void DrawListRenderer::Draw(const Engine::DrawList& list)
{
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Meshes without a texture blend by this renderer setting; textured ones use the mode DrawMesh
    // sets on their texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Engine::DrawCommand& command : list.commands) {
        if (!ApplyClip(command, list.screenHeight))
            continue;
        if (command.type == Engine::DrawCommandType::Mesh)
            DrawMesh(list, command);
        else
            DrawText(list, command);
    }
    // The last command's clip would otherwise stay on the renderer for whatever draws next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
    texts_.EndFrame();
}

bool DrawListRenderer::ApplyClip(const Engine::DrawCommand& command, int screenHeight)
{
    if (!command.clipped) {
        // SDL keeps a clip until it is changed, so the previous command's rectangle has to be
        // lifted.
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    // Edges are rounded, not sizes, so two clips that share an edge still meet exactly. On a
    // screen 1080 high, a clip from y 100 to 300 becomes top 780 and bottom 980.
    const int left = static_cast<int>(std::lround(command.clip.xMin()));
    const int right = static_cast<int>(std::lround(command.clip.xMax()));
    const int top = screenHeight - static_cast<int>(std::lround(command.clip.yMax()));
    const int bottom = screenHeight - static_cast<int>(std::lround(command.clip.yMin()));
    // A clip can round away to nothing: from x 10.6 to 11.4 both edges become 11, and the command
    // is skipped.
    if (right <= left || bottom <= top)
        return false;
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void DrawListRenderer::DrawMesh(const Engine::DrawList& list, const Engine::DrawCommand& command)
{
    TextureCache::Upload upload;
    if (command.texture) {
        // Starts as a zero size, not as nothing: a texture without a scalable source is requested
        // with 0 by 0 and skips the measuring. Only a scalable one can end up with no value here.
        std::optional<Engine::Vector2> drawn{Engine::Vector2{}};
        if (!command.texture->scalableSource().empty())
            drawn = DrawnTextureSize(list, command);
        if (!drawn)
            return;  // not a pixel of it shows: no raster for it yet
        upload = textures_.Get(*command.texture, drawn->x, drawn->y);
    }
    SDL_Texture* texture = upload.texture;
    // SDL would fill the mesh with its plain vertex colours if given a null texture. That is right
    // for a command without a texture, but not for one whose texture has no upload.
    if (command.texture && !texture)
        return;
    // One vertex below full alpha is enough to make the whole mesh blend. The mode belongs to the
    // SDL texture, so it is set again for each mesh: the same texture may be drawn solid once and
    // faded the next time.
    bool opaque = upload.opaque;
    vertices_.clear();
    for (int i = 0; i < command.vertexCount; ++i) {
        const Engine::DrawVertex& vertex = list.vertices[static_cast<size_t>(command.firstVertex + i)];
        // Rows run from the bottom in Texture2D; SDL's only accepts coordinates inside the texture,
        // which for a clamped texture is where the edge texels extend.
        const SDL_FPoint uv{std::clamp(vertex.uv.x, 0.0f, 1.0f), 1.0f - std::clamp(vertex.uv.y, 0.0f, 1.0f)};
        vertices_.push_back({ToSdl(vertex.position, list.screenHeight), ToSdl(vertex.color), uv});
        opaque = opaque && vertices_.back().color.a == 255;
    }
    // Blending an opaque source changes nothing; SDL's software blits are much faster without it.
    if (texture)
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The indices count from the command's own first vertex, because vertices_ starts again at 0
    // for each mesh.
    const auto firstIndex = list.indices.begin() + command.firstIndex;
    indices_.assign(firstIndex, firstIndex + command.indexCount);
    RectangleQuads::PrepareForBlits(vertices_, indices_);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void DrawListRenderer::DrawText(const Engine::DrawList& list, const Engine::DrawCommand& command)
{
    const std::string& fontName = command.font ? command.font->name() : Engine::Font::Default()->name();
    for (int i = 0; i < command.spanCount; ++i) {
        const Engine::TextSpan& span = list.spans[static_cast<size_t>(command.firstSpan + i)];
        const SpanTexture* texture = texts_.Get(fontName, span.style, span.pixelSize, span.text);
        // A span without a texture is passed over, and the rest of the command still draws.
        if (!texture)
            continue;
        // SDL multiplies the texture by the vertex colour. The coverage layer so takes the span's
        // colour, while the colour layer above it gets white, keeps its own colours and follows
        // only the span's alpha.
        DrawSpanLayer(texture->coverage.get(), texture->geometry, span, ToSdl(span.color), list.screenHeight);
        if (texture->color)
            DrawSpanLayer(texture->color.get(), texture->geometry, span, {255, 255, 255, Engine::Color::ToByte(span.color.a)},
                          list.screenHeight);
    }
}

// The span's corners place its line box; the whole image, ink outside the box included, follows
// the same mapping.
void DrawListRenderer::DrawSpanLayer(SDL_Texture* texture, const SpanImage& geometry, const Engine::TextSpan& span,
                                     SDL_Color color, int screenHeight)
{
    // Corner 0 is the box's bottom left, 1 its top left and 3 its bottom right. Dividing the edges
    // by the box size gives the screen step for one image pixel: a box 100 wide on an edge 200
    // long steps by 2. Rotated and scaled spans need no special case.
    const Engine::Vector2 origin = span.corners[0];
    const Engine::Vector2 across = (span.corners[3] - origin) / geometry.boxWidth;
    const Engine::Vector2 up = (span.corners[1] - origin) / geometry.boxHeight;
    // Image rows grow downwards while `up` points upwards, hence boxBottom minus row. The pixel at
    // boxLeft, boxBottom falls on corner 0; with boxLeft 3, column 0 lies three steps before it.
    const auto place = [&](float column, float row) {
        return ToSdl(origin + across * (column - geometry.boxLeft) + up * (geometry.boxBottom - row), screenHeight);
    };
    const float width = static_cast<float>(geometry.width);
    const float height = static_cast<float>(geometry.height);
    const std::array<SDL_Vertex, 4> quad{{
        {place(0.0f, 0.0f), color, {0.0f, 0.0f}},
        {place(width, 0.0f), color, {1.0f, 0.0f}},
        {place(width, height), color, {1.0f, 1.0f}},
        {place(0.0f, height), color, {0.0f, 1.0f}},
    }};
    SDL_RenderGeometry(renderer_, texture, quad.data(), static_cast<int>(quad.size()), quadIndices.data(),
                       static_cast<int>(quadIndices.size()));
}

}  // namespace Render
