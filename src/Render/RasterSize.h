#pragma once

namespace Render {

// The pixel size to rasterise scalable art at, from the size it is drawn: its own aspect and as
// many pixels as are drawn (art stretched out of its aspect is as sharp along one side as it is
// soft along the other, without a raster many times the screen). The first raster is the drawn
// size itself, so that art at rest in its aspect is drawn pixel for pixel. A raster is kept while the art is drawn at most a little larger or down to half
// its size, so that an animated scale does not rasterise again every frame; past that the next
// raster is taken from a ladder of sizes √2 apart, which animations meet again run after run.
class RasterSize {
public:
    static constexpr int maxSide = 4096;  // the largest image side the game loads or rasterises
    static constexpr float growthKept = 1.05f;

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // `current` is the raster there is (0 × 0: none yet); `drawnWidth` × `drawnHeight` is in pixels.
    static Size For(Size natural, float drawnWidth, float drawnHeight, Size current);

private:
    static Size AtScale(Size natural, float scale);
};

}  // namespace Render
