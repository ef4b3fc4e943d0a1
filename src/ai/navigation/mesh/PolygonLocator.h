#pragma once

#include "ai/foundation/collections/FlatMatrix.h"
#include "ai/foundation/geometry/Polygon.h"

namespace Quillon {

inline constexpr int NO_POLYGON = -1;

/// Finds polygons by position through a uniform grid on the ground plane. Where several would do, the answer is the
/// first in the list, as if the whole list had been scanned.
class PolygonLocator
{
public:
    /// Answers are indexes into this list, which may have empty entries.
    explicit PolygonLocator(const std::vector<Ref<Polygon>>& polygons);

    int FindContaining(Vector3 position) const;
    /// The polygon that holds the position, or else the one with the nearest side.
    int FindNearest(Vector3 position) const;

private:
    struct Entry
    {
        int index;
        Ref<Polygon> polygon;
        /// Round the corners, with room for rounding.
        Bounds box;
    };

    void FillCells();
    Vector2Int CellOf(Vector3 position) const;

    std::vector<Entry> _entries;
    /// For each cell, the entries whose boxes reach into it.
    FlatMatrix<std::vector<int>> _cells;
    Vector3 _origin;
    Vector3 _cellsPerUnit;
};

} // namespace Quillon
