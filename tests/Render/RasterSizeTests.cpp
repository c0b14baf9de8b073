/*
 * Checks how a raster's size is chosen from the art's natural size, the size it is drawn at and
 * the raster already held. The table covers single choices. The second test feeds each answer back
 * in as the current size, as a running animation would.
 */
#include "Render/RasterSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RenderTests {
namespace {

using Size = Render::RasterSize::Size;

TEST(RasterSize, ARasterIsMadeForTheSizeDrawnAndKeptWhileTheDrawnSizeStaysNearIt)
{
    struct Case {
        const char* what;
        Size natural;
        float drawnWidth;
        float drawnHeight;
        Size current;
        Size expected;
    };
    // An empty current size means no raster yet. Stretched to 450 by 975, the art covers 438750
    // pixels against 921600 of its own, so both sides scale by about 0.69, giving 497 by 883. With
    // 250 held, 300 moves up to 512 / sqrt(2), about 362, as the rung at 256 is too small; 100 is
    // under half and gets 128, since the rung below is about 91.
    const std::vector<Case> cases{
        {"first: the drawn size", {720, 1280}, 450, 800, {}, {450, 800}},
        {"first: larger than its own", {512, 512}, 1000, 1000, {}, {1000, 1000}},
        {"first, stretched: as many pixels as drawn", {720, 1280}, 450, 975, {}, {497, 883}},
        {"first, stretched across: as many pixels as drawn", {720, 1280}, 1280, 720, {}, {720, 1280}},
        {"first, nothing to go by: its own", {40, 20}, 0, 0, {}, {40, 20}},
        {"first, never over the largest side", {100, 50}, 100000, 50000, {}, {4096, 2048}},
        {"first, never under a pixel", {100, 50}, 0.2f, 0.1f, {}, {1, 1}},
        {"kept: drawn the same", {512, 512}, 250, 250, {250, 250}, {250, 250}},
        {"kept: a breath larger", {512, 512}, 262, 262, {250, 250}, {250, 250}},
        {"kept: down to half", {512, 512}, 125, 125, {250, 250}, {250, 250}},
        {"larger: the next rung", {512, 512}, 300, 300, {250, 250}, {362, 362}},
        {"smaller than half: the rung above", {512, 512}, 100, 100, {250, 250}, {128, 128}},
        {"at the largest side: kept", {100, 50}, 90000, 45000, {4096, 2048}, {4096, 2048}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Render::RasterSize::For(c.natural, c.drawnWidth, c.drawnHeight, c.current), c.expected) << c.what;
}

// A scale animation meets the same few sizes whatever its frames' timing, so the kept rasters of
// one run serve the next: after the first, every raster is a rung of the ladder.
TEST(RasterSize, AGrowingScaleMeetsOnlyTheLadderAfterItsFirstRaster)
{
    const Size natural{128, 128};
    std::vector<Size> ladder;
    for (int rung = -12; rung <= 0; ++rung) {
        // Two rungs double the side: -12 gives 2, -1 gives 91 and 0 gives the natural 128.
        const int side = static_cast<int>(std::lround(128 * std::exp2(rung / 2.0)));
        ladder.push_back({side, side});
    }
    for (const float step : {0.013f, 0.021f, 0.034f}) {
        SCOPED_TRACE(step);
        Size current = Render::RasterSize::For(natural, 4, 4, {});
        int made = 0;
        for (float scale = 0.03f; scale <= 1.0f; scale += step) {
            const Size next = Render::RasterSize::For(natural, 128 * scale, 128 * scale, current);
            if (!(next == current)) {
                ++made;
                EXPECT_NE(std::find(ladder.begin(), ladder.end(), next), ladder.end()) << next.width;
            }
            current = next;
        }
        // The first raster, side 4, equals rung -10, so growing to rung 0 passes ten new rungs at
        // most.
        EXPECT_LE(made, 10);
        EXPECT_EQ(current, (Size{128, 128}));
    }
}

}  // namespace
}  // namespace RenderTests
