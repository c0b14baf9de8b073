#pragma once

namespace Vyn::WordConnect {

// An integer cell of the crossword: x grows to the right, y grows upward.
struct GridPosition {
    int x = 0;
    int y = 0;

    constexpr GridPosition() = default;
    constexpr GridPosition(int x_, int y_) : x(x_), y(y_) {}

    constexpr GridPosition operator+(GridPosition o) const { return {x + o.x, y + o.y}; }
    constexpr GridPosition operator-(GridPosition o) const { return {x - o.x, y - o.y}; }
    constexpr GridPosition operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const GridPosition&) const = default;

    static constexpr GridPosition up() { return {0, 1}; }
    static constexpr GridPosition down() { return {0, -1}; }
    static constexpr GridPosition left() { return {-1, 0}; }
    static constexpr GridPosition right() { return {1, 0}; }
};

}  // namespace Vyn::WordConnect
