#pragma once

namespace Halberd {

/// A slot of a deployment grid. Both count from 1.
struct GridPoint
{
    int row = 0;
    int line = 0;

    bool operator==(const GridPoint&) const = default;
};

/// Each side deploys on a square grid, whose slots are numbered from 0, line by line.
namespace GridHelper {

inline constexpr int GRID_SIZE = 3;
inline constexpr int SLOT_COUNT = GRID_SIZE * GRID_SIZE;

constexpr int GetDeployPointIndex(int line, int row)
{
    return (line - 1) * GRID_SIZE + (row - 1);
}

} // namespace GridHelper

} // namespace Halberd
