#pragma once

#include "Render/TextCache.h"
#include "Render/TextureCache.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace Engine {
class DrawList;
struct DrawCommand;
struct TextSpan;
}

namespace Render {

class FontLibrary;

// Draws one frame's DrawList with an SDL renderer: meshes through SDL_RenderGeometry with their
// textures, text spans as span textures mapped onto their line-box quads, clip rectangles. The
// list's y-up screen pixels become SDL's y-down ones here.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);

    // Clears to opaque black and draws the list.
    void Draw(const Engine::DrawList& list);

private:
    bool ApplyClip(const Engine::DrawCommand& command, int screenHeight);
    void DrawMesh(const Engine::DrawList& list, const Engine::DrawCommand& command);
    void DrawText(const Engine::DrawList& list, const Engine::DrawCommand& command);
    void DrawSpanLayer(SDL_Texture* texture, const SpanImage& geometry, const Engine::TextSpan& span, SDL_Color color,
                       int screenHeight);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Render
