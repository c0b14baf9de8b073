/*
 * Reports the size a grid of equal cells needs and then places the cells. The steps depend on
 * their order: without a constraint, the vertical input reads the width already given to the
 * rectangle to find how many columns fit, and from that the rows. Setting the horizontal layout
 * only sizes the cells; the vertical step positions them on both axes.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

// Rounds up for counts of 0 or more: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) { return per <= 0 ? 0 : (count + per - 1) / per; }

int CellsFitting(float space, int padding, float cell, float spacing)
{
    if (cell + spacing <= 0.0f)
        return INT_MAX;
    // One spacing is added because n cells have only n - 1 gaps: 320 of space with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that
    // just fits, and at least one cell is reported however small the space.
    return std::max(1, static_cast<int>(std::floor((space - static_cast<float>(padding) + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    // Without a constraint the preferred grid is about square: 10 children give ceil(3.16) = 4
    // columns, while the minimum stays at one.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint_ == Constraint::FixedColumnCount)
        minColumns = preferredColumns = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    const float pad = static_cast<float>(padding().horizontal());
    // Each column counts a gap, so the last one is taken off: 3 columns of 100 with gaps of 10
    // need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        minRows = CeilDiv(count, CellsFitting(width, padding().horizontal(), cellSize_.x, spacing_.x));
    }
    const float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SizeCells(); }

// Both positions need the final height, so they are set with the vertical axis.
void GridLayoutGroup::SetLayoutVertical() { PlaceCells(); }

void GridLayoutGroup::SizeCells()
{
    for (RectTransform* child : rectChildren()) {
        // Both anchors sit on the same point, so the child does not stretch with its parent and
        // the size delta is its whole size.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const
{
    const int count = static_cast<int>(rectChildren().size());
    const Rect rect = rectTransform() ? rectTransform()->rect() : Rect{};
    columns = 1;
    rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (count > columns)
            rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows)
            columns = CeilDiv(count, rows);
    } else {
        columns = CellsFitting(rect.width, padding().horizontal(), cellSize_.x, spacing_.x);
        rows = CellsFitting(rect.height, padding().vertical(), cellSize_.y, spacing_.y);
    }
}

void GridLayoutGroup::PlaceCells()
{
    const int count = static_cast<int>(rectChildren().size());
    if (count == 0)
        return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const int cellsPerMainAxis = startAxis_ == Axis::Horizontal ? columns : rows;
    // Counts only the lines in use, so that alignment moves the visible grid: 2 children with room
    // for 4 columns make a grid 2 columns wide.
    const int shownColumns = startAxis_ == Axis::Horizontal ? std::clamp(columns, 1, count)
                                                            : std::clamp(columns, 1, CeilDiv(count, cellsPerMainAxis));
    const int shownRows = startAxis_ == Axis::Horizontal ? std::clamp(rows, 1, CeilDiv(count, cellsPerMainAxis))
                                                         : std::clamp(rows, 1, count);
    const Vector2 required(shownColumns * cellSize_.x + (shownColumns - 1) * spacing_.x,
                           shownRows * cellSize_.y + (shownRows - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // The corner's number holds both directions: odd values are on the right, values from 2 up are
    // at the bottom. Renumbering Corner would break this.
    const bool fromRight = static_cast<int>(startCorner_) % 2 == 1;
    const bool fromBottom = static_cast<int>(startCorner_) / 2 == 1;

    for (int i = 0; i < count; ++i) {
        // The remainder runs along the start axis and the quotient across it. With 3 columns
        // filled by rows, child 3 gets column 0, row 1; from the right, column 0 becomes 3 - 1 - 0
        // = 2.
        int column = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int row = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        if (fromRight)
            column = shownColumns - 1 - column;
        if (fromBottom)
            row = shownRows - 1 - row;
        RectTransform& child = *rectChildren()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace Engine
