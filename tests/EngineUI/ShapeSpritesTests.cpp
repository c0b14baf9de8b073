#include "Engine/UI/ShapeSprites.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Engine::Color;
using Engine::ShapeSprites;
using Engine::Texture2D;

constexpr Color green{0.20f, 0.65f, 0.35f, 1};

void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
    EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

TEST(ShapeSprites, RoundedRectIsClearInTheCornersOpaqueInsideAndBorderedAtTheEdge)
{
    const auto sprite = ShapeSprites::RoundedRect(48, 48, 18, Color::White(), green, 1);
    const Texture2D& texture = *sprite->texture();
    ASSERT_EQ(texture.width(), 48);
    ASSERT_EQ(texture.height(), 48);

    EXPECT_EQ(texture.GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(texture.GetPixel(47, 47).a, 0.0f);
    EXPECT_EQ(texture.GetPixel(24, 24), Color::White());
    // The edge runs along the texture's edge: the outermost ring is all border, the next all fill.
    for (const auto& [x, y] : {std::pair{24, 0}, std::pair{0, 24}, std::pair{47, 24}, std::pair{24, 47}})
        ExpectColor(texture.GetPixel(x, y), green);
    for (const auto& [x, y] : {std::pair{24, 1}, std::pair{1, 24}, std::pair{46, 24}, std::pair{24, 46}})
        ExpectColor(texture.GetPixel(x, y), Color::White());
    EXPECT_EQ(sprite->border(), (Engine::SpriteBorder{18, 18, 18, 18}));
    EXPECT_EQ(texture.wrapMode(), Engine::TextureWrapMode::Clamp);
}

// An edge off by half a pixel shows as a shape heavier on one side.
TEST(ShapeSprites, RoundedRectIsSymmetricAndItsCornersFollowTheRadius)
{
    const auto sprite = ShapeSprites::RoundedRect(64, 40, 16, Color::White());
    const Texture2D& texture = *sprite->texture();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(texture.GetPixel(x, y), texture.GetPixel(63 - x, y)) << x << ", " << y;
            ASSERT_EQ(texture.GetPixel(x, y), texture.GetPixel(x, 39 - y)) << x << ", " << y;
        }
    }
    // The corner's circle crosses the diagonal r · (1 − 1/√2) ≈ 4.7 pixels in from the corner.
    EXPECT_LT(texture.GetPixel(4, 4).a, 0.5f);
    EXPECT_GT(texture.GetPixel(5, 5).a, 0.5f);
}

TEST(ShapeSprites, ASquareCornerIsFilledToTheEdge)
{
    const auto sprite = ShapeSprites::RoundedRect(16, 16, 0, Color::White());
    const Texture2D& texture = *sprite->texture();
    EXPECT_EQ(texture.GetPixel(0, 0), Color::White());
    EXPECT_EQ(texture.GetPixel(15, 8), Color::White());
}

// Clear pixels keep the shape's colour, so that filtering between them and the edge never darkens it.
TEST(ShapeSprites, OutlineIsARimClearOnBothSidesThatStaysWhite)
{
    const auto sprite = ShapeSprites::RoundedOutline();
    const Texture2D& texture = *sprite->texture();
    const int middle = texture.height() / 2;
    const auto width = static_cast<int>(ShapeSprites::RoundedOutlineWidth);
    EXPECT_EQ(texture.GetPixel(1, middle), Color::White());
    EXPECT_EQ(texture.GetPixel(width - 2, middle), Color::White());
    EXPECT_EQ(texture.GetPixel(width + 1, middle), Color::White().WithAlpha(0));
    EXPECT_EQ(texture.GetPixel(middle, middle), Color::White().WithAlpha(0));
    EXPECT_EQ(texture.GetPixel(0, 0), Color::White().WithAlpha(0));
}

}  // namespace
