#include "engine/ui/layout/GridLayoutGroup.h"

#include "base/containers/Lists.h"

#include <utility>

namespace Engine {
namespace {

/// A row that fits but for a rounding error fits.
constexpr float TOLERANCE = 0.001f;

int DivideRoundingUp(int count, int divisor)
{
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("constraint", &GridLayoutGroup::Constraint, &GridLayoutGroup::SetConstraint);
    type.Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

LayoutSize GridLayoutGroup::Measure(Axis axis)
{
    std::vector<RectTransform*> children = std::exchange(_children, {});
    ArrangedChildren(children);
    const int childCount = Count(children);
    _children = std::move(children);
    const float padding = Along(axis, Padding().Total());
    if (axis == Axis::HORIZONTAL && _constraint == GridConstraint::FLEXIBLE) {
        return {padding + Extent(axis, 1), padding + Extent(axis, std::ceil(std::sqrt(childCount)))};
    }
    const float size = padding + Extent(axis, Along(axis, GridFor(childCount)));
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis)
{
    std::vector<RectTransform*> children = std::exchange(_children, {});
    ArrangedChildren(children);
    const Vector2Int grid = GridFor(Count(children));
    const float usedCells = std::min<float>(Along(axis, grid), Count(children));
    const float start = AlignedOffset(axis, Extent(axis, usedCells));
    for (int index = 0; index < Count(children); ++index) {
        const bool fillsColumns = _constraint == GridConstraint::FIXED_ROW_COUNT;
        const Vector2Int cell =
            fillsColumns ? Vector2Int(index / grid.y, index % grid.y) : Vector2Int(index % grid.x, index / grid.x);
        const float offset = start + Along(axis, Vector2(cell) * (_cellSize + _spacing));
        Place(*children[index], axis, offset, Along(axis, _cellSize));
    }
    _children = std::move(children);
}

Vector2Int GridLayoutGroup::GridFor(int childCount) const
{
    if (_constraint == GridConstraint::FIXED_ROW_COUNT) {
        return {DivideRoundingUp(childCount, _constraintCount), _constraintCount};
    }
    int columns = _constraintCount;
    if (_constraint == GridConstraint::FLEXIBLE) {
        const float fitting = (InnerSize(Axis::HORIZONTAL) + _spacing.x + TOLERANCE) / (_cellSize.x + _spacing.x);
        columns = Math::Clamp(Math::FloorToInt(fitting), 1, std::max(childCount, 1));
    }
    return {columns, DivideRoundingUp(childCount, columns)};
}

float GridLayoutGroup::Extent(Axis axis, float cellCount) const
{
    return Along(axis, _cellSize * cellCount + _spacing * std::max(cellCount - 1, 0.0f));
}

} // namespace Engine
