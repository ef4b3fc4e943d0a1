#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

enum class GridConstraint
{
    /// As many columns as the width holds.
    FLEXIBLE,
    FIXED_COLUMN_COUNT,
    /// Fills column by column, for lists that scroll sideways.
    FIXED_ROW_COUNT,
    /// The columns that give the largest cells which hold every child inside the rectangle, which its parent sizes.
    /// The cell size is the largest a cell grows to, and cells keep its shape: a few children show large, many small.
    FIT,
};
ENUM_NAMES(GridConstraint, FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT, FIT)

/// Puts its children in cells of one size, from the top left.
class GridLayoutGroup final : public LayoutGroup
{
    DECLARE_TYPE(GridLayoutGroup, LayoutGroup);

public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutValue(_cellSize, size); }

    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutValue(_spacing, spacing); }

    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { SetLayoutValue(_constraint, constraint); }

    /// The fixed number of columns or rows, at least 1; FLEXIBLE and FIT ignore it.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { SetLayoutValue(_constraintCount, std::max(count, 1)); }

    /// The rows grow from the cells' height to share the group's height, for a grid that a squarer screen gives more
    /// room than its cells ask. What the grid asks of its parent stays what its cells ask.
    bool FillsHeight() const { return _fillsHeight; }
    void SetFillsHeight(bool fills) { SetLayoutValue(_fillsHeight, fills); }

    /// The cells shrink together, as a picture does, until every column and row fits inside the group, for a grid
    /// that a narrower screen, or the part of it that a notch leaves, gives less room than its cells ask; they never
    /// grow past their size. Each cell is still laid out at its size, and scaled: what it holds keeps the room it has
    /// at full size, so that a text that fits there fits in the shrunk cell too. The grid then owns its cells' scale.
    /// The rows that fill the height share what height is left. What the grid asks of its parent stays what its cells
    /// ask.
    bool ShrinksToFit() const { return _shrinksToFit; }
    void SetShrinksToFit(bool shrinks) { SetLayoutValue(_shrinksToFit, shrinks); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    struct Cells
    {
        /// Columns and rows.
        Vector2Int grid;
        /// What each cell is laid out at.
        Vector2 size;
        /// What each cell is drawn at, of its size.
        float scale = 1;

        Vector2 Drawn() const { return size * scale; }
    };

    Cells CellsFor(int childCount) const;
    Vector2Int GridFor(int childCount) const;
    Cells FittedCells(int childCount) const;
    float Extent(Axis axis, const Cells& cells, float cellCount) const;
    void PlaceCell(RectTransform& child, Axis axis, float offset, const Cells& cells) const;
    /// The cells as arranged: as measured, but for cells that shrink to fit and rows that fill the group's height.
    Cells ArrangedCells(int childCount) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::FLEXIBLE;
    int _constraintCount = 2;
    bool _fillsHeight = false;
    bool _shrinksToFit = false;

    // Lent to each pass.
    std::vector<RectTransform*> _children;
};

} // namespace Engine
