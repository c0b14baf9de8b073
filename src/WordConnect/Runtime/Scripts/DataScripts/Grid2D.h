#pragma once

#include <cstddef>
#include <vector>

namespace Vyn::WordConnect {

// A two-dimensional array indexed [x, y] (x the column from the left, y the row from the bottom).
template <class T>
class Grid2D {
public:
    Grid2D() = default;
    Grid2D(int width, int height, const T& fill = T()) : width_(width), height_(height), cells_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return cells_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    T& At(int x, int y) { return cells_[Index(x, y)]; }
    const T& At(int x, int y) const { return cells_[Index(x, y)]; }

    bool operator==(const Grid2D&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y); }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

// Letters of a layout: NUL for an empty cell, '$' for an empty cell beside a word, else the letter.
using LetterGrid = Grid2D<char16_t>;

}  // namespace Vyn::WordConnect
