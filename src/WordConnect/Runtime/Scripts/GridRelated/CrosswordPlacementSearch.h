#pragma once

#include "WordConnect/Runtime/Scripts/DataScripts/GridPosition.h"
#include "WordConnect/Runtime/Scripts/GridRelated/WordVector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vyn::WordConnect {

// The placement search of the layout generator over a growing list of placed words. Every cell
// that a placed word occupies or influences is counted in a flat grid, so testing a candidate
// costs one look-up per letter instead of a walk over every placed word. The buffers are kept
// between layouts; only the cells a layout marked are cleared.
class CrosswordPlacementSearch {
public:
    // Cells outside [minCorner, maxCorner] count as free; every cell the placed words mark must
    // lie inside.
    void Reset(GridPosition minCorner, GridPosition maxCorner);

    // `upperWord` is the word with each letter upper-cased on its own.
    void Add(const WordVector& placed, std::u16string_view upperWord);

    // The first placement of `upperWord` across a placed word: earliest placed word, then its
    // earliest letter, then the new word's earliest letter. False when every one collides.
    bool Find(std::u16string_view upperWord, GridPosition& origin, bool& isDown) const;

    size_t PlacedCount() const { return placed_.size(); }

private:
    struct Placed {
        size_t lettersStart;  // into letters_ and letterCells_
        size_t length;
        bool isDown;
    };

    void Mark(GridPosition cell, uint32_t owner);
    bool BlockedForOtherThan(GridPosition cell, uint32_t owner) const;
    // Free cells after `from` in steps of `step`, at most `limit`.
    int FreeRun(GridPosition from, GridPosition step, uint32_t owner, int limit) const;
    void ClearMarks();

    GridPosition minCorner_;
    int width_ = 0;
    int height_ = 0;
    // Low byte: how many placed words cover the cell (saturating); the rest: the last of them.
    std::vector<uint32_t> cells_;
    std::vector<size_t> marked_;
    std::u16string letters_;
    std::vector<GridPosition> letterCells_;
    std::vector<Placed> placed_;
};

}  // namespace Vyn::WordConnect
