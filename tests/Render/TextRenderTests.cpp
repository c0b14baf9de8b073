/*
 * Draws labels into an offscreen frame and checks the pixels against the font, the layout and the
 * draw list. Each test builds its own scene, adds its labels and renders before it reads anything,
 * since that step lays the text out and draws it. Two helpers carry the checks: one splits UTF-8
 * into code points to match with glyphs, the other turns a region of pixels into the bounding box
 * of its ink.
 */
#include "Render/Support/OffscreenScene.h"

#include "Engine/UI/DrawList.h"
#include "Engine/UI/TextLabel.h"
#include "Render/FontLibrary.h"

#include <gtest/gtest.h>

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace RenderTests {
namespace {

constexpr const char* vietnamese = "Ổn định, Đặng, Nghiêm, Ỷ";

std::u32string CodePoints(std::string_view utf8)
{
    // U8_NEXT moves i past the bytes it reads, so the loop has no step of its own. Ill-formed
    // bytes give a negative c, which the cast turns into a value above any code point.
    std::u32string out;
    for (int32_t i = 0; i < static_cast<int32_t>(utf8.size());) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, static_cast<int32_t>(utf8.size()), c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

// Ink rows and columns inside a screen box.
struct InkBounds {
    // The bounds start inverted, so the first inked pixel replaces all four. Without ink, right
    // stays -1, which is what any() tests.
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    bool any() const { return right >= 0; }
};

InkBounds InkIn(const OffscreenScene& scene, int x0, int x1, int y0, int y1)
{
    InkBounds ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!scene.Inked(x, y))
                continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, y), ink.top = std::max(ink.top, y);
        }
    }
    return ink;
}

TEST(TextRender, VietnameseTextDrawsEveryGlyphFromTheFont)
{
    OffscreenScene scene;
    Engine::TextLabel* label = scene.AddText(vietnamese, 30.0f, {240, 320}, {470, 100});
    scene.Render();

    const Render::FontFamily& family = *Render::FontLibrary::Shared()->Find("default");
    const std::u32string text = CodePoints(vietnamese);
    for (const char32_t c : text)
        EXPECT_TRUE(family.Covers(c)) << "U+" << std::hex << static_cast<uint32_t>(c);

    // Each letter's advance on screen holds ink.
    const Engine::DrawCommand* command = scene.backend().drawList().Find(label);
    ASSERT_NE(command, nullptr);
    ASSERT_EQ(command->spanCount, 1);
    const Engine::TextSpan& span = scene.backend().drawList().spans[static_cast<size_t>(command->firstSpan)];
    const Engine::TextLayout& layout = label->layout();
    // One glyph per code point, spaces included, lets the index i address both sequences below.
    ASSERT_EQ(layout.glyphs.size(), text.size());
    const float spanX = layout.spans.front().x;
    const int bottom = static_cast<int>(span.corners[0].y);
    const int top = static_cast<int>(span.corners[1].y) + 20;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U' ')
            continue;
        // Glyph positions are in layout units and the corner is in pixels; taking spanX away
        // leaves the offset within the run, at one unit per pixel.
        const float x = span.corners[0].x + layout.glyphs[i].x - spanX;
        // A pixel is trimmed at both ends to keep out neighbours' ink: x = 100.4 with advance 16
        // scans columns 101 to 114.
        const InkBounds ink = InkIn(scene, static_cast<int>(x) + 1, static_cast<int>(x + layout.glyphs[i].advance) - 1,
                                    bottom, top);
        EXPECT_TRUE(ink.any()) << "no ink for character " << i;
    }
}

TEST(TextRender, StackedDiacriticsDrawAboveTheLetter)
{
    for (const auto& [marked, plain] : {std::pair{"Ổ", "O"}, std::pair{"Ỷ", "Y"}, std::pair{"Ặ", "A"}}) {
        SCOPED_TRACE(marked);
        OffscreenScene scene;
        scene.AddText(marked, 60.0f, {120, 320}, {200, 200});
        scene.AddText(plain, 60.0f, {360, 320}, {200, 200});
        scene.Render();
        // The boxes span columns 20 to 220 and 260 to 460, so splitting at 240 separates the two
        // labels.
        const InkBounds withMarks = InkIn(scene, 0, 240, 150, 490);
        const InkBounds without = InkIn(scene, 240, 480, 150, 490);
        ASSERT_TRUE(withMarks.any() && without.any());
        // Both marks (two stacked above, or one above and one below) add a good part of an em.
        EXPECT_GT((withMarks.top - withMarks.bottom) - (without.top - without.bottom), 60 * 0.25);
        EXPECT_LT(withMarks.top - withMarks.bottom, 60 * 1.6);
    }
}

TEST(TextRender, EmojiLabelDrawsInColour)
{
    OffscreenScene scene;
    scene.AddText("🎉⭐", 48.0f, {240, 320}, {300, 100});
    scene.Render();
    int coloured = 0;
    for (int y = 270; y < 370; ++y) {
        for (int x = 90; x < 390; ++x) {
            const Engine::Color c = scene.Pixel(x, y);
            // Grey and white pixels have equal channels and a spread of 0, so text drawn in one
            // neutral colour adds nothing to the count.
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
        }
    }
    EXPECT_GT(coloured, 500);
}

TEST(TextRender, LayoutMeasuresWithTheFontItDrawsWith)
{
    OffscreenScene scene;
    Engine::TextLabel* label = scene.AddText("Nghiêm", 40.0f, {240, 320}, {400, 100});
    scene.Render();
    const Render::FontFamily& family = *Render::FontLibrary::Shared()->Find("default");
    float width = 0.0f;
    for (const char32_t c : CodePoints("Nghiêm"))
        width += family.Advance(c, 40.0f, Engine::FontStyle::Normal);
    // The sum runs over plain advances, so any spacing the layout added between letters would fail
    // here.
    EXPECT_FLOAT_EQ(label->layout().spans.front().width, width);
    // The drawn ink lies within the measured run (give or take a pixel of side bearing).
    const Engine::TextSpan& span = scene.backend().drawList().spans.front();
    const InkBounds ink = InkIn(scene, 0, 480, 200, 440);
    EXPECT_GE(ink.left, static_cast<int>(span.corners[0].x) - 1);
    EXPECT_LE(ink.right, static_cast<int>(span.corners[3].x) + 1);
}

}  // namespace
}  // namespace RenderTests
