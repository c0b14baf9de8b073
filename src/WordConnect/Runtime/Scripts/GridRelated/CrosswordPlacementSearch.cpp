#include "WordConnect/Runtime/Scripts/GridRelated/CrosswordPlacementSearch.h"

#include <algorithm>

namespace Vyn::WordConnect {
namespace {

constexpr uint32_t countMask = 0xFF;
constexpr int ownerShift = 8;

}  // namespace

void CrosswordPlacementSearch::Reset(GridPosition minCorner, GridPosition maxCorner)
{
    ClearMarks();
    placed_.clear();
    letters_.clear();
    letterCells_.clear();
    minCorner_ = minCorner;
    width_ = maxCorner.x - minCorner.x + 1;
    height_ = maxCorner.y - minCorner.y + 1;
    const size_t needed = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (cells_.size() < needed)
        cells_.resize(needed, 0);
}

void CrosswordPlacementSearch::ClearMarks()
{
    for (size_t index : marked_)
        cells_[index] = 0;
    marked_.clear();
}

void CrosswordPlacementSearch::Add(const WordVector& placed, std::u16string_view upperWord)
{
    const auto owner = static_cast<uint32_t>(placed_.size());
    // A vector's cells are what it holds, even if they no longer match its word.
    const size_t length = std::min(upperWord.size(), placed.OccupiedPositions.size());
    placed_.push_back({letters_.size(), length, placed.IsDown});
    letters_.append(upperWord.substr(0, length));
    letterCells_.insert(letterCells_.end(), placed.OccupiedPositions.begin(), placed.OccupiedPositions.begin() + static_cast<std::ptrdiff_t>(length));
    for (GridPosition cell : placed.OccupiedPositions)
        Mark(cell, owner);
    for (GridPosition cell : placed.InfluencedPositions)
        Mark(cell, owner);
}

inline void CrosswordPlacementSearch::Mark(GridPosition cell, uint32_t owner)
{
    const size_t index = static_cast<size_t>(cell.y - minCorner_.y) * static_cast<size_t>(width_)
        + static_cast<size_t>(cell.x - minCorner_.x);
    uint32_t& covered = cells_[index];
    if (covered == 0)
        marked_.push_back(index);
    const uint32_t count = covered & countMask;
    covered = (owner << ownerShift) | (count == countMask ? count : count + 1);
}

// A word's own cells are all distinct, so a cell counted twice is covered by some other word.
inline bool CrosswordPlacementSearch::BlockedForOtherThan(GridPosition cell, uint32_t owner) const
{
    const int x = cell.x - minCorner_.x;
    const int y = cell.y - minCorner_.y;
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    const uint32_t covered = cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    const uint32_t count = covered & countMask;
    return count >= 2 || (count == 1 && covered >> ownerShift != owner);
}

inline int CrosswordPlacementSearch::FreeRun(GridPosition from, GridPosition step, uint32_t owner, int limit) const
{
    int run = 0;
    for (GridPosition cell = from + step; run < limit && !BlockedForOtherThan(cell, owner); cell = cell + step)
        ++run;
    return run;
}

bool CrosswordPlacementSearch::Find(std::u16string_view upperWord, GridPosition& origin, bool& isDown) const
{
    const int length = static_cast<int>(upperWord.size());
    for (uint32_t p = 0; p < placed_.size(); ++p) {
        const Placed& crossed = placed_[p];
        const char16_t* crossedLetters = letters_.data() + crossed.lettersStart;
        const GridPosition* crossedCells = letterCells_.data() + crossed.lettersStart;
        // The candidate runs the other way with its letter j on the crossing cell; the word it
        // crosses necessarily touches it and is exempt.
        const bool candidateDown = !crossed.isDown;
        const GridPosition before = candidateDown ? GridPosition::up() : GridPosition::left();
        const GridPosition after = candidateDown ? GridPosition::down() : GridPosition::right();
        for (size_t i = 0; i < crossed.length; ++i) {
            const GridPosition crossing = crossedCells[i];
            if (BlockedForOtherThan(crossing, p))
                continue;
            // Letter j fits when the j cells before the crossing and the length - 1 - j cells after
            // it are free: the same cells a candidate placed there would occupy.
            const int freeBefore = FreeRun(crossing, before, p, length - 1);
            const int freeAfter = FreeRun(crossing, after, p, length - 1);
            for (int j = length - 1 - freeAfter; j <= freeBefore; ++j) {
                if (crossedLetters[i] == upperWord[static_cast<size_t>(j)]) {
                    origin = crossing + before * j;
                    isDown = candidateDown;
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace Vyn::WordConnect
