/*
 * Draws images into an offscreen scene and reads single pixels back to check slicing, rotation,
 * group alpha, masks and texture uploads. A test builds its objects, calls Render, and only then
 * asks Pixel for a colour or Inked for whether something was drawn. Positions count from the
 * lower-left corner with y upwards, and most objects sit around (240, 320).
 */
#include "OffscreenScene.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ShapeSprites.h"
#include "Engine/UI/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace RenderTests {
namespace {

using Engine::Vector2;

// Besides the rounding this is the width of the sprite's slice borders and the limit of the search
// in DiagonalInset. With a side of 32 it leaves 32 - 2 · 12 = 8 texels in the middle to be
// stretched.
constexpr int cornerRadius = 12;
constexpr int spriteSide = 32;

// The game's white rounded square, nine-sliced at the corners and point-filtered, so that the
// drawn edge stays where the texture has it; radius 0 makes a square with the same slices.
std::shared_ptr<Engine::Sprite> RoundedSprite(int radius = cornerRadius)
{
    const auto texture =
        Engine::ShapeSprites::RoundedRect(spriteSide, spriteSide, float(radius), Engine::Color::White())->texture();
    texture->SetFilterMode(Engine::FilterMode::Point);
    const float border = cornerRadius;
    return Engine::Sprite::Create(texture, {0, 0, spriteSide, spriteSide}, {0.5f, 0.5f}, 100.0f,
                                  {border, border, border, border});
}

// Steps from a corner of the drawn rectangle along its diagonal to the first drawn pixel.
int DiagonalInset(const OffscreenScene& scene, int cornerX, int cornerY, int stepX, int stepY)
{
    for (int t = 0; t < cornerRadius; ++t) {
        if (scene.Inked(cornerX + t * stepX, cornerY + t * stepY))
            return t;
    }
    // Nothing drawn on the diagonal gives 12, far enough from the expected inset to fail the
    // check.
    return cornerRadius;
}

TEST(ImageRender, NineSlicedRoundedSpriteKeepsItsCornerRadiusAtAnySize)
{
    // A circle of radius r meets the diagonal of its corner r·(1 − 1/√2) from the corner.
    const int expectedInset = static_cast<int>(std::lround(cornerRadius * (1.0 - 1.0 / std::sqrt(2.0))));
    // The inset is 12 · 0.293 = 3.5, rounded to 4, and must be the same for each size. Corners
    // stretched along with the image would move it.
    for (const Vector2 size : {Vector2{40, 40}, Vector2{200, 90}, Vector2{420, 500}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        OffscreenScene scene;
        Engine::Image* image = scene.AddImage({240, 320}, size);
        image->SetSprite(RoundedSprite());
        image->SetType(Engine::Image::Type::Sliced);
        scene.Render();

        const int left = 240 - static_cast<int>(size.x / 2);
        // The last pixel inside is one before the edge: an image 40 wide covers the columns 220 to
        // 259.
        const int right = 240 + static_cast<int>(size.x / 2) - 1;
        const int bottom = 320 - static_cast<int>(size.y / 2);
        const int top = 320 + static_cast<int>(size.y / 2) - 1;
        // Two opposite corners are measured, each walked inwards: from the top left to the right
        // and down, from the bottom right to the left and up.
        EXPECT_NEAR(DiagonalInset(scene, left, top, 1, -1), expectedInset, 1);
        EXPECT_NEAR(DiagonalInset(scene, right, bottom, -1, 1), expectedInset, 1);
        // The straight edges run full length between the corners.
        EXPECT_TRUE(scene.Inked(left + cornerRadius + 1, top));
        EXPECT_TRUE(scene.Inked(left, bottom + cornerRadius + 1));
        EXPECT_FALSE(scene.Inked(left, top));
        EXPECT_TRUE(scene.Inked(240, 320));
    }
}

TEST(ImageRender, NineSlicedPartsMeetWithoutSeamsOrOverlaps)
{
    OffscreenScene scene;
    // The fractions put the edges of the slices between pixels, where seams would show. The image
    // reaches from about 189.6 to 291.0 across and from 281.9 to 359.5 upwards; the loops below
    // stay about two pixels inside, away from partly covered edges.
    Engine::Image* image = scene.AddImage({240.3f, 320.7f}, {101.4f, 77.6f});
    image->SetSprite(RoundedSprite(0));
    image->SetType(Engine::Image::Type::Sliced);
    // Over black one layer gives 0.5 and two give 0.5 + 0.5 · 0.5 = 0.75, far beyond the
    // tolerance, which only allows for rounding to bytes.
    image->SetColor({1, 1, 1, 0.5f});
    scene.Render();
    // Half-transparent white: a gap shows black, an overlap shows more than half.
    for (int y = 284; y <= 357; ++y) {
        for (int x = 192; x <= 288; ++x)
            ASSERT_NEAR(scene.Pixel(x, y).r, 0.5f, 1.5f / 255.0f) << x << ", " << y;
    }
}

TEST(ImageRender, RotatedThinImageDrawsBetweenItsEndPoints)
{
    OffscreenScene scene;
    const Vector2 center{240, 320};
    constexpr float halfLength = 150.0f;
    constexpr float degrees = 30.0f;
    Engine::Image* line = scene.AddImage(center, {2 * halfLength, 4});
    line->rectTransform()->SetLocalRotationZ(degrees);
    scene.Render();

    const float radians = degrees * 3.14159265f / 180.0f;
    const Vector2 along{std::cos(radians), std::sin(radians)};
    const Vector2 across{-along.y, along.x};
    // Stopping at 0.95 leaves out the last 7.5 units at each end, so rounding at the tips cannot
    // decide the test.
    for (float t = -0.95f; t <= 0.95f; t += 0.05f)
        EXPECT_TRUE(scene.Inked(static_cast<int>(std::floor((center + along * (t * halfLength)).x)),
                                static_cast<int>(std::floor((center + along * (t * halfLength)).y))))
            << "at t = " << t;
    // Two points lie 6 beyond the ends and two lie 8 to the sides of a line that reaches only 2
    // from its middle. The last one is on the line as it would be without the rotation, 60 units
    // away from the turned one.
    for (const Vector2 outside : {center + along * (halfLength + 6), center - along * (halfLength + 6),
                                  center + across * 8.0f, center - across * 8.0f, center + Vector2{halfLength * 0.8f, 0}}) {
        EXPECT_FALSE(scene.Inked(static_cast<int>(outside.x), static_cast<int>(outside.y)))
            << outside.x << ", " << outside.y;
    }
}

TEST(ImageRender, GroupAlphaOfAHalfHalvesTheDrawnAlpha)
{
    OffscreenScene scene;
    // The group's lower-left corner is the scene's origin, so the child's position means the same
    // as that of the image outside the group.
    Engine::RectTransform* group = scene.AddRect("Group", {240, 320}, {480, 640});
    group->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    scene.AddImage({120, 320}, {100, 100}, group);
    scene.AddImage({360, 320}, {100, 100});
    scene.Render();

    EXPECT_NEAR(scene.Pixel(120, 320).r, 0.5f, 1.5f / 255.0f);
    // The image outside the group is the control: it must keep its full alpha.
    EXPECT_NEAR(scene.Pixel(360, 320).r, 1.0f, 0.5f / 255.0f);
}

TEST(ImageRender, MaskClipsWhatItsChildrenDraw)
{
    OffscreenScene scene;
    // The mask covers 190 to 290 across and 270 to 370 upwards.
    Engine::RectTransform* mask = scene.AddRect("Mask", {240, 320}, {100, 100});
    mask->gameObject()->AddComponent<Engine::RectMask2D>();
    // Placed from the mask's lower-left corner: centred on it, three times its size.
    scene.AddImage({50, 50}, {300, 300}, mask);
    scene.Render();
    EXPECT_TRUE(scene.Inked(240, 320));
    EXPECT_TRUE(scene.Inked(191, 271));
    EXPECT_TRUE(scene.Inked(288, 368));
    // These two points are about two pixels outside the mask but well inside the child, which
    // would reach from 90 to 390 across. Only the clipping can leave them empty.
    EXPECT_FALSE(scene.Inked(188, 320));
    EXPECT_FALSE(scene.Inked(240, 372));
}

TEST(ImageRender, TextureRowsRunFromTheBottomAndAppliedEditsAreDrawn)
{
    OffscreenScene scene;
    auto texture = std::make_shared<Engine::Texture2D>(1, 2);
    // Without point filtering the two rows, stretched to 100 units, would blend into each other.
    texture->SetFilterMode(Engine::FilterMode::Point);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->Apply();
    auto* raw = scene.AddRect("Raw", {240, 320}, {100, 100})->gameObject()->AddComponent<Engine::RawImage>();
    raw->SetTexture(texture);
    scene.Render();
    // Row 0 fills the lower half, 270 to 320, and row 1 the upper half, 320 to 370; the two
    // samples lie well inside them.
    EXPECT_EQ(scene.Pixel(240, 290), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(scene.Pixel(240, 350), (Engine::Color{0, 0, 1, 1}));

    texture->SetPixel(0, 0, {0, 1, 0, 1});
    // The edit is applied to the texture already shown, and the same scene is rendered again
    // without setting it anew. A copy kept from the first frame would still show red.
    texture->Apply();
    scene.Render();
    EXPECT_EQ(scene.Pixel(240, 290), (Engine::Color{0, 1, 0, 1}));
}

// Uploads convert pixels two at a time, the last alone in an odd row: every column keeps its colour,
// and a translucent pixel anywhere makes the texture blend (over the black the frame starts from).
TEST(ImageRender, EveryColumnKeepsItsColourAndATranslucentOneBlends)
{
    const std::vector<Engine::Color> opaque{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    for (const int width : {3, 4}) {
        // The translucent pixel visits every column, so both places in a pair and the single one
        // at the end of an odd row are tried.
        for (int translucent = 0; translucent < width; ++translucent) {
            SCOPED_TRACE(testing::Message() << width << " columns, translucent " << translucent);
            OffscreenScene scene;
            auto texture = std::make_shared<Engine::Texture2D>(width, 1);
            texture->SetFilterMode(Engine::FilterMode::Point);
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, 0, x == translucent ? Engine::Color{1, 1, 1, 0.5f} : opaque[static_cast<size_t>(x)]);
            texture->Apply();
            auto* raw = scene.AddRect("Raw", {240, 320}, {40.0f * static_cast<float>(width), 40})->gameObject()->AddComponent<Engine::RawImage>();
            raw->SetTexture(texture);
            scene.Render();
            for (int x = 0; x < width; ++x) {
                // Columns are 40 wide and start at 240 - 20 · width; the added 20 reaches the
                // middle of one. With three columns the samples are at 200, 240 and 280.
                const Engine::Color drawn = scene.Pixel(240 - 20 * width + 40 * x + 20, 320);
                // Half-transparent white over black gives a grey of 0.5, while the frame's own
                // alpha stays 1.
                const Engine::Color expected = x == translucent ? Engine::Color{0.5f, 0.5f, 0.5f, 1} : opaque[static_cast<size_t>(x)];
                EXPECT_NEAR(drawn.r, expected.r, 0.01f) << x;
                EXPECT_NEAR(drawn.g, expected.g, 0.01f) << x;
                EXPECT_NEAR(drawn.b, expected.b, 0.01f) << x;
                EXPECT_NEAR(drawn.a, expected.a, 0.01f) << x;
            }
        }
    }
}

}  // namespace
}  // namespace RenderTests
