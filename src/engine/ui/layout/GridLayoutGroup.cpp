/*
 * Lays children out in a grid of equal cells. Measuring and arranging both count the children and
 * derive columns, rows and cell size from that count, the constraint and the group's inner size.
 * Arranging then also shrinks cells or stretches rows, which measuring leaves out so that the
 * group's request does not follow from those adjustments. Each call handles one axis, and the
 * width has to be settled first, because flexible columns, and so the number of rows, depend on
 * it.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "base/containers/Lists.h"

#include <utility>

namespace Engine {
namespace {

/// A row that fits but for a rounding error fits.
constexpr float TOLERANCE = 0.001f;
/// The least that cells which shrink to fit are drawn at, of their size.
constexpr float SMALLEST_SCALE = 0.01f;

int DivideRoundingUp(int count, int divisor)
{
    // 7 children in 3 columns need (7 + 2) / 3 = 3 rows, and no children need 0. The divisor must
    // be at least 1.
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint);
    type.Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
    type.Property("fillsHeight", &GridLayoutGroup::FillsHeight, &GridLayoutGroup::SetFillsHeight);
    type.Property("shrinksToFit", &GridLayoutGroup::ShrinksToFit, &GridLayoutGroup::SetShrinksToFit);
}

LayoutSize GridLayoutGroup::Measure(Axis axis)
{
    // The list is taken out of the member and put back at the end. Its storage is reused, and a
    // pass that began inside this one would get an empty list instead of overwriting this one.
    std::vector<RectTransform*> children = std::exchange(_children, {});
    ArrangedChildren(children);
    const int childCount = Count(children);
    _children = std::move(children);
    const float padding = Along(axis, Padding().Total());
    const Cells cells = CellsFor(childCount);
    // The width is not taken from the current columns, which themselves follow from the width. The
    // least is one column and the preferred width a nearly square grid: 10 children ask for 4
    // columns.
    if (axis == Axis::HORIZONTAL && _constraint == GridConstraint::FLEXIBLE) {
        return {padding + Extent(axis, cells, 1), padding + Extent(axis, cells, std::ceil(std::sqrt(childCount)))};
    }
    const float size = padding + Extent(axis, cells, Along(axis, cells.grid));
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis)
{
    std::vector<RectTransform*> children = std::exchange(_children, {});
    ArrangedChildren(children);
    const Cells cells = ArrangedCells(Count(children));
    const Vector2Int grid = cells.grid;
    // Columns that stay empty do not count for the alignment: 2 children in 5 fixed columns are
    // aligned as a block of 2 cells.
    const float usedCells = std::min<float>(Along(axis, grid), Count(children));
    const float start = AlignedOffset(axis, Extent(axis, cells, usedCells));
    for (int index = 0; index < Count(children); ++index) {
        const bool fillsColumns = _constraint == GridConstraint::FIXED_ROW_COUNT;
        // With 2 fixed rows, the child at index 3 lands in column 1, row 1; with 3 columns it
        // would land in column 0, row 1.
        const Vector2Int cell =
            fillsColumns ? Vector2Int(index / grid.y, index % grid.y) : Vector2Int(index % grid.x, index / grid.x);
        // Cells step by the size they are drawn at, so shrunk cells close up while the spacing
        // keeps its full width.
        const float offset = start + Along(axis, Vector2(cell) * (cells.Drawn() + _spacing));
        PlaceCell(*children[index], axis, offset, cells);
    }
    _children = std::move(children);
}

void GridLayoutGroup::PlaceCell(RectTransform& child, Axis axis, float offset, const Cells& cells) const
{
    const float size = Along(axis, cells.size);
    // Without shrinking, the child's own scale is left alone.
    if (!_shrinksToFit) {
        Place(child, axis, offset, size);
        return;
    }
    // Scaled about its pivot, the cell's picture starts the pivot's share of what the scale takes off further in.
    const float shareBeforePivot = axis == Axis::HORIZONTAL ? child.Pivot().x : 1 - child.Pivot().y;
    // A size of 100 at scale 0.5 with a centred pivot is placed 25 before the offset, so that the
    // drawn 50 begin exactly at it. Vertical offsets run from the top while the pivot counts from
    // the bottom, hence the 1 - y above.
    Place(child, axis, offset - shareBeforePivot * size * (1 - cells.scale), size);
    // The scale covers both axes at once, so one of the two passes sets it.
    if (axis == Axis::HORIZONTAL) {
        child.GetTransform().SetLocalScale(Vector3(cells.scale, cells.scale, 1));
    }
}

GridLayoutGroup::Cells GridLayoutGroup::CellsFor(int childCount) const
{
    if (_constraint == GridConstraint::FIT) {
        return FittedCells(childCount);
    }
    return {GridFor(childCount), _cellSize};
}

GridLayoutGroup::Cells GridLayoutGroup::ArrangedCells(int childCount) const
{
    Cells cells = CellsFor(childCount);
    const int rows = cells.grid.y;
    // Rows and cell sizes of 0 would end up as divisors below.
    if (_shrinksToFit && rows > 0 && cells.size.x > 0 && cells.size.y > 0) {
        const Vector2 room(InnerSize(Axis::HORIZONTAL), InnerSize(Axis::VERTICAL));
        // Spacing does not shrink, so it comes off the room first: 3 columns of 100 with gaps of
        // 10 in a room of 170 give (170 - 20) / 300 = 0.5.
        const Vector2 fits =
            (room - _spacing * Vector2(cells.grid - Vector2Int(1))) / (Vector2(cells.grid) * cells.size);
        // Never 0: the rows that fill the height lay their cells out at what they share over it.
        cells.scale = Math::Clamp(std::min(fits.x, fits.y), SMALLEST_SCALE, 1.0f);
    }
    if (_fillsHeight && rows > 0) {
        const float shared =
            (InnerSize(Axis::VERTICAL) - _spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows);
        // Dividing by the scale undoes the shrinking to come: a share of 100 at scale 0.5 is laid
        // out at 200 and drawn at 100. Rows never get lower than the cell size, so the scale must
        // be known before this step.
        cells.size.y = std::max(cells.size.y, shared / cells.scale);
    }
    return cells;
}

Vector2Int GridLayoutGroup::GridFor(int childCount) const
{
    if (_constraint == GridConstraint::FIXED_ROW_COUNT) {
        return {DivideRoundingUp(childCount, _constraintCount), _constraintCount};
    }
    int columns = _constraintCount;
    if (_constraint == GridConstraint::FLEXIBLE) {
        // There is one gap fewer than columns, so one spacing is added to the width: 320 holds
        // (320 + 10) / (100 + 10) = 3 columns of 100 with gaps of 10.
        const float fitting = (InnerSize(Axis::HORIZONTAL) + _spacing.x + TOLERANCE) / (_cellSize.x + _spacing.x);
        // At least one column remains even in a group narrower than a cell, and the upper bound
        // stays at 1 without children, which keeps the range valid.
        columns = Math::Clamp(Math::FloorToInt(fitting), 1, std::max(childCount, 1));
    }
    return {columns, DivideRoundingUp(childCount, columns)};
}

GridLayoutGroup::Cells GridLayoutGroup::FittedCells(int childCount) const
{
    // Nothing can be fitted here, and the scale below would divide by 0.
    if (childCount == 0 || _cellSize.x <= 0 || _cellSize.y <= 0) {
        return {{1, childCount}, _cellSize};
    }
    const Vector2 room(InnerSize(Axis::HORIZONTAL), InnerSize(Axis::VERTICAL));
    Cells best{{childCount, 1}, Vector2(0)};
    // Below every possible scale, so the first grid is taken even when its spacing alone overfills
    // the room and its scale is 0.
    float bestScale = -1;
    // 4 cells of 100 in a room of 200 by 200 without spacing reach scale 0.5 in one column, 1 in
    // two, 0.67 in three and 0.5 in four, so two columns win.
    for (int columns = 1; columns <= childCount; ++columns) {
        const Vector2Int grid(columns, DivideRoundingUp(childCount, columns));
        const Vector2 fits = (room - _spacing * Vector2(grid - Vector2Int(1))) / (Vector2(grid) * _cellSize);
        const float scale = Math::Clamp(std::min(fits.x, fits.y), 0.0f, 1.0f);
        // Of two grids whose cells are as large, the one of fewer rows, as a row reads before a column.
        if (scale + TOLERANCE >= bestScale) {
            // The size itself shrinks and the cell's scale stays 1, so children are laid out
            // smaller rather than drawn smaller.
            best = {grid, _cellSize * scale};
            // Keeping the larger value stops a run of slightly smaller grids from drifting down by
            // more than one tolerance in all.
            bestScale = std::max(scale, bestScale);
        }
    }
    return best;
}

float GridLayoutGroup::Extent(Axis axis, const Cells& cells, float cellCount) const
{
    // 3 cells of 100 with gaps of 10 take 320. The lower bound keeps a count of 0 from giving a
    // negative gap.
    return Along(axis, cells.Drawn() * cellCount + _spacing * std::max(cellCount - 1, 0.0f));
}

} // namespace Engine
