/*
 * Draws each shape by calling a colour function at every pixel centre and packing the results into
 * an RGBA texture. The shapes are distance formulas whose value, clamped to 0 to 1, becomes the
 * pixel's opacity. All but the dot pattern are then wrapped in a Sprite, the rounded rectangles
 * with a border equal to their radius.
 */
#include "Engine/UI/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Engine {
namespace {

constexpr int roundedSize = 128;
constexpr int circleSize = 256;
constexpr int patternSize = 64;
constexpr Color white = Color::White();

// The colour of each pixel, sampled at its centre.
std::shared_ptr<Texture2D> Paint(int width, int height, const std::function<Color(float, float)>& colour)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    uint8_t* pixel = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, pixel += 4) {
            const Color c = colour(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            pixel[0] = Color::ToByte(c.r);
            pixel[1] = Color::ToByte(c.g);
            pixel[2] = Color::ToByte(c.b);
            pixel[3] = Color::ToByte(c.a);
        }
    }
    auto texture = std::make_shared<Texture2D>(width, height, std::move(rgba));
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->Apply();
    return texture;
}

// White at the opacity `coverage` clamped to [0, 1].
Color WhiteAt(float coverage) { return white.WithAlpha(std::clamp(coverage, 0.0f, 1.0f)); }

// Coverage of a disc with one pixel of soft edge: 0.5 on the circle.
float DiscCoverage(float x, float y, float cx, float cy, float radius)
{
    // Not clamped; WhiteAt does that. For radius 5, a distance of 4.5 gives 1, 5 gives 0.5 and 5.5
    // gives 0.
    return radius + 0.5f - std::hypot(x - cx, y - cy);
}

// How far (x, y) lies outside the rectangle's core, the rectangle shrunk by `radius` on every side
// (negative inside it). Coverage of the rounded rectangle is `radius` + 0.5 less this.
float BeyondCore(float x, float y, float width, float height, float radius)
{
    // For 128 by 128 and radius 48 the core reaches 16 from the centre. At (127.5, 64) qx is 47.5
    // and qy is -16, so the result is 47.5 and the coverage 48.5 - 47.5 = 1.
    const float qx = std::abs(x - width * 0.5f) - (width * 0.5f - radius);
    const float qy = std::abs(y - height * 0.5f) - (height * 0.5f - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

}  // namespace

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(int width, int height, float radius, Color fill, Color border,
                                                  float borderWidth)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Both edges of the border are measured from the same core, so they stay concentric. Radius 48
    // and width 10 give 38: pure fill up to 37.5 beyond the core, pure border from 38.5.
    const float inner = radius - borderWidth;
    auto texture = Paint(width, height, [=](float x, float y) {
        const float beyond = BeyondCore(x, y, w, h, radius);
        Color colour = fill;
        // Without a border, inner equals radius, and blending would mix the border colour into the
        // soft outer edge.
        if (borderWidth > 0.0f)
            colour = Color::Lerp(border, fill, std::clamp(inner + 0.5f - beyond, 0.0f, 1.0f));
        return colour.WithAlpha(colour.a * std::clamp(radius + 0.5f - beyond, 0.0f, 1.0f));
    });
    // Sprite::Create returns null if twice the radius exceeds the width or height. The default
    // shape uses 96 of its 128 pixels and leaves 32 to stretch.
    return Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, 100.0f, {radius, radius, radius, radius});
}

std::shared_ptr<Sprite> ShapeSprites::RoundedRect()
{
    return RoundedRect(roundedSize, roundedSize, RoundedRectRadius, white);
}

std::shared_ptr<Sprite> ShapeSprites::RoundedOutline()
{
    // The fill is white at no opacity, so the blend at the rim's inner edge changes only alpha.
    return RoundedRect(roundedSize, roundedSize, RoundedRectRadius, white.WithAlpha(0.0f), white, RoundedOutlineWidth);
}

std::shared_ptr<Sprite> ShapeSprites::Circle()
{
    // The radius is one pixel short of half, so the soft edge ends at 127.5, inside the texture.
    const float half = circleSize * 0.5f;
    auto texture = Paint(circleSize, circleSize,
                         [half](float x, float y) { return WhiteAt(DiscCoverage(x, y, half, half, half - 1.0f)); });
    return Sprite::Create(texture, {0, 0, static_cast<float>(circleSize), static_cast<float>(circleSize)}, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> ShapeSprites::VerticalGradient()
{
    constexpr int height = 64;
    // Opacity runs from about 0.99 in row 0 to about 0.01 in row 63.
    auto texture = Paint(2, height, [](float, float y) { return WhiteAt(1.0f - y / static_cast<float>(height)); });
    return Sprite::Create(texture, {0, 0, 2, static_cast<float>(height)}, {0.5f, 0.5f});
}

std::shared_ptr<Texture2D> ShapeSprites::DotPattern()
{
    const float size = static_cast<float>(patternSize);
    auto texture = Paint(patternSize, patternSize, [size](float x, float y) {
        // The dots centre on (16, 16) and (48, 44.8) and stay clear of the tile's edges, so
        // repeats show no seam.
        const float large = DiscCoverage(x, y, size * 0.25f, size * 0.25f, 5.0f);
        const float small = DiscCoverage(x, y, size * 0.75f, size * 0.7f, 2.5f);
        return WhiteAt(std::max(large, small));
    });
    texture->SetWrapMode(TextureWrapMode::Repeat);
    return texture;
}

}  // namespace Engine
