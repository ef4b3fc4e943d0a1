/*
 * Finds a way through a grid by expanding whichever reached cell is nearest to the end. GetPath
 * keeps the reached cells in `records` and their numbers in an OpenList, and blocks each in its
 * own copy of the grid. FindPath reads the parents back from the end.
 */
#include "ai/navigation/search/FlatAStar.h"

#include "ai/navigation/search/OpenList.h"

namespace Quillon::FlatAStar {
namespace {

constexpr std::uint8_t FREE = 0;
constexpr std::uint8_t BLOCKED = 1;
constexpr Point STEPS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The record of the start, which no path lists.
constexpr int START = 0;

struct AStarNode
{
    Point cell;
    int parent;
};

// Anything but 0 counts as blocked, and so does a cell outside the grid.
bool IsFree(const FlatMatrix<std::uint8_t>& grid, Point cell)
{
    return grid.Contains(cell.x, cell.y) && grid.Get(cell.x, cell.y, BLOCKED) == FREE;
}

float ManhattanDistance(Point a, Point b)
{
    return static_cast<float>(std::abs(a.x - b.x) + std::abs(a.y - b.y));
}

std::vector<Point> FindPath(const std::vector<AStarNode>& records, int last)
{
    std::vector<Point> path;
    for (int record = last; record != START; record = records[record].parent) {
        path.push_back(records[record].cell);
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::vector<Point> GetPath(Point start, Point end, const FlatMatrix<std::uint8_t>& worldMatrix)
{
    if (start == end) {
        return {end};
    }

    // A cell's cost does not depend on the way to it, so it is blocked as soon as it has been reached.
    FlatMatrix<std::uint8_t> unreached = worldMatrix;
    std::vector<AStarNode> records;
    OpenList openList;
    const auto reach = [&](Point cell, int parent) {
        unreached.Set(cell.x, cell.y, BLOCKED);
        // The number is taken before the record is pushed, so it is the index that the record is
        // about to get.
        openList.Add(Count(records), ManhattanDistance(cell, end));
        records.push_back({cell, parent});
    };

    // The start goes in without IsFree, so it may be blocked. The end has to be free, unless it is
    // the start itself.
    reach(start, START);
    for (int slot = openList.GetBestNode(); slot != OpenList::NO_SLOT; slot = openList.GetBestNode()) {
        const int current = openList.Take(slot);
        // Copied, since `reach` may move the records while the steps are tried.
        const Point cell = records[current].cell;
        if (cell == end) {
            return FindPath(records, current);
        }
        for (const Point& step : STEPS) {
            if (IsFree(unreached, cell + step)) {
                reach(cell + step, current);
            }
        }
    }
    return {};
}

bool PathExist(Point start, Point end, const FlatMatrix<std::uint8_t>& worldMatrix)
{
    return !GetPath(start, end, worldMatrix).empty();
}

} // namespace Quillon::FlatAStar
