/*
 * Answers which polygon lies at or nearest to a position. The constructor boxes each usable
 * polygon, and FillCells lists it in every grid cell that its box reaches. FindContaining then
 * tests the polygons of a single cell, while FindNearest tries that first and otherwise goes
 * through all entries, using the boxes to skip distant ones.
 */
#include "ai/navigation/mesh/PolygonLocator.h"

namespace Quillon {
namespace {

constexpr float ROUNDING_MARGIN = 0.02f;
constexpr float CELLS_PER_POLYGON = 4.0f;
constexpr int MAX_CELLS_PER_SIDE = 128;

// Needs at least one point; the constructor passes over polygons without any.
Bounds BoxRound(const std::vector<Vector3>& points)
{
    Bounds box(points.front(), Math::ZERO);
    for (const Vector3& point : points) {
        box.Encapsulate(point);
    }
    box.Expand(ROUNDING_MARGIN);
    return box;
}

} // namespace

PolygonLocator::PolygonLocator(const std::vector<Ref<Polygon>>& polygons)
{
    for (int index = 0; index < Count(polygons); ++index) {
        if (polygons[index] && !polygons[index]->points.empty()) {
            // Empty entries are skipped, so a position in `_entries` can differ from the caller's
            // index, which is kept beside it.
            _entries.push_back({index, polygons[index], BoxRound(polygons[index]->points)});
        }
    }

    // 100 polygons ask for 400 cells, hence 20 a side. Without polygons the clamp still leaves one
    // cell for lookups to read.
    const int side = Math::CeilToInt(std::sqrt(CELLS_PER_POLYGON * static_cast<float>(_entries.size())));
    const int cellsPerSide = Math::Clamp(side, 1, MAX_CELLS_PER_SIDE);
    _cells = {cellsPerSide, cellsPerSide};
    if (!_entries.empty()) {
        FillCells();
    }
}

int PolygonLocator::FindContaining(Vector3 position) const
{
    const Vector2Int cell = CellOf(position);
    for (const int entry : _cells.At(cell.x, cell.y)) {
        if (_entries[entry].polygon->PointInside(position)) {
            return _entries[entry].index;
        }
    }
    return NO_POLYGON;
}

int PolygonLocator::FindNearest(Vector3 position) const
{
    int nearest = FindContaining(position);
    if (nearest != NO_POLYGON) {
        return nearest;
    }

    float shortest = Math::MAX_FLOAT;
    for (const Entry& entry : _entries) {
        // No side can be nearer than the box round it, so a box farther off than the best distance
        // rules its polygon out unmeasured.
        if (Math::Distance(entry.box.ClosestPoint(position), position) > shortest) {
            continue;
        }
        const float distance = entry.polygon->DistanceFromEdges(position);
        if (distance < shortest) {
            nearest = entry.index;
            shortest = distance;
        }
    }
    return nearest;
}

void PolygonLocator::FillCells()
{
    Bounds area = _entries.front().box;
    for (const Entry& entry : _entries) {
        area.Encapsulate(entry.box);
    }
    // CellOf reads both of these, so they must be set before the loop below.
    _origin = area.Min();
    _cellsPerUnit = static_cast<float>(_cells.Width()) / area.Size();

    // Entries go in by ascending number, which is why the first match in a cell is also the first
    // in the list.
    for (int entry = 0; entry < Count(_entries); ++entry) {
        const Vector2Int first = CellOf(_entries[entry].box.Min());
        const Vector2Int last = CellOf(_entries[entry].box.Max());
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                _cells.At(x, y).push_back(entry);
            }
        }
    }
}

/// A position beside the grid falls into the nearest cell.
Vector2Int PolygonLocator::CellOf(Vector3 position) const
{
    const Vector3 scaled = (position - _origin) * _cellsPerUnit;
    const int last = _cells.Width() - 1;
    // At half a cell per unit, 13 units from the origin scales to 6.5 and gives cell 6. The far
    // edge of a grid of 20 scales to 20 and is clamped to 19.
    return {Math::Clamp(Math::TruncateToInt(scaled.x), 0, last), Math::Clamp(Math::TruncateToInt(scaled.z), 0, last)};
}

} // namespace Quillon
