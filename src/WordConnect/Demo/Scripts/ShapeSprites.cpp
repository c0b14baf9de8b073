/*
 * Draws white shapes pixel by pixel, with the form held in the alpha channel. Each shape supplies
 * a coverage function, mostly built on DiscCoverage, and WhiteTexture samples it at the pixel
 * centres, clamps it to 0 to 1 and uploads the result. Each call builds a new texture, so a caller
 * that needs a shape often should keep the one it got.
 */
#include "WordConnect/Demo/Scripts/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vyn::WordConnect::Demo {
namespace {

constexpr int roundedSize = 128;
constexpr int circleSize = 256;
constexpr int patternSize = 64;

// White pixels whose alpha is `coverage` at each pixel centre.
std::shared_ptr<Engine::Texture2D> WhiteTexture(int width, int height, const std::function<float(float, float)>& coverage)
{
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, Engine::Color(1, 1, 1, std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f)));
    }
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// Anti-aliased coverage of a disc: one pixel of soft edge.
float DiscCoverage(float x, float y, float cx, float cy, float radius)
{
    // For radius 5, a distance of 4.5 gives 1, 5 gives 0.5 and 5.5 gives 0. Values beyond that
    // range are left for WhiteTexture to clamp.
    return radius + 0.5f - std::hypot(x - cx, y - cy);
}

}  // namespace

std::shared_ptr<Engine::Sprite> ShapeSprites::RoundedRect()
{
    const float r = RoundedRectRadius;
    const float size = static_cast<float>(roundedSize);
    auto texture = WhiteTexture(roundedSize, roundedSize, [r, size](float x, float y) {
        // The nearest point of the inner square from 48 to 80 serves as the disc's centre, which
        // gives round corners and straight sides from one formula.
        const float cx = std::clamp(x, r, size - r);
        const float cy = std::clamp(y, r, size - r);
        return DiscCoverage(x, y, cx, cy, r);
    });
    // The borders equal the radius, so slicing stretches the middle 32 pixels and leaves the
    // corners round.
    return Engine::Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, 100.0f, {r, r, r, r});
}

std::shared_ptr<Engine::Sprite> ShapeSprites::RoundedOutline()
{
    const float r = RoundedRectRadius;
    const float size = static_cast<float>(roundedSize);
    const float inner = r - RoundedOutlineWidth;
    auto texture = WhiteTexture(roundedSize, roundedSize, [r, size, inner](float x, float y) {
        const float cx = std::clamp(x, r, size - r);
        const float cy = std::clamp(y, r, size - r);
        // Inside the outer shape and outside the inner one, which has radius 38. At distance 43
        // both terms are 5.5, so opaque; at 30 the second is -7.5, so clear.
        return std::min(DiscCoverage(x, y, cx, cy, r), 1.0f - DiscCoverage(x, y, cx, cy, inner));
    });
    return Engine::Sprite::Create(texture, {0, 0, size, size}, {0.5f, 0.5f}, 100.0f, {r, r, r, r});
}

std::shared_ptr<Engine::Sprite> ShapeSprites::Circle()
{
    const float half = circleSize * 0.5f;
    // One pixel less than half the size, so the soft edge ends inside the texture and isn't cut
    // off.
    auto texture = WhiteTexture(circleSize, circleSize, [half](float x, float y) { return DiscCoverage(x, y, half, half, half - 1.0f); });
    return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(circleSize), static_cast<float>(circleSize)}, {0.5f, 0.5f});
}

std::shared_ptr<Engine::Sprite> ShapeSprites::VerticalGradient()
{
    constexpr int height = 64;
    auto texture = WhiteTexture(2, height, [](float, float y) { return 1.0f - y / static_cast<float>(height); });
    return Engine::Sprite::Create(texture, {0, 0, 2, static_cast<float>(height)}, {0.5f, 0.5f});
}

std::shared_ptr<Engine::Texture2D> ShapeSprites::DotPattern()
{
    const float size = static_cast<float>(patternSize);
    auto texture = WhiteTexture(patternSize, patternSize, [size](float x, float y) {
        // Both dots lie wholly inside the 64-pixel tile, at (16, 16) and (48, 44.8), so no dot is
        // cut where tiles meet.
        const float large = DiscCoverage(x, y, size * 0.25f, size * 0.25f, 5.0f);
        const float small = DiscCoverage(x, y, size * 0.75f, size * 0.7f, 2.5f);
        return std::max(large, small);
    });
    // Replaces the clamping set by WhiteTexture, which would smear the edge pixels instead of
    // tiling.
    texture->SetWrapMode(Engine::TextureWrapMode::Repeat);
    return texture;
}

}  // namespace Vyn::WordConnect::Demo
