/*
 * Tells whether sight passes between two points over a grid of heights. TestLineOfSight turns
 * world positions into cell coordinates, sorts out lines that leave the square or reach too far,
 * and hands the rest to the walk that the method field names. Each walk picks its cells in its own
 * way but leaves the comparison to a HeightWalk, which reports the first jump above stepSize.
 * Cells outside the grid read as 0, so a line that starts outside can still be walked.
 */
#include "ai/navigation/ground/Occluder.h"

#include "base/math/Rect.h"

namespace Quillon {
namespace {

/// Farther from the origin than this many cells, a position is taken for a fault and not walked to.
constexpr float FARTHEST_CELL = 1e6f;

// Hands the value back so that the constructor can check it within its initializers, before the
// matrix is built.
int RequirePositive(int value)
{
    if (value <= 0) {
        throw ArgumentError("An occluder needs a positive size and resolution.");
    }
    return value;
}

bool IsWithinReach(Vector2 cell)
{
    // NaN fails this comparison too, so what passes can be truncated to an int and walked in a
    // bounded number of steps.
    return Math::Length(cell) < FARTHEST_CELL;
}

Vector2Int Truncated(Vector2 point)
{
    return {Math::TruncateToInt(point.x), Math::TruncateToInt(point.y)};
}

Vector2Int Rounded(Vector2 point)
{
    return {Math::RoundToInt(point.x), Math::RoundToInt(point.y)};
}

/// Compares each cell of a walk with the one before.
class HeightWalk
{
public:
    // The walks step to the start cell first, so their first comparison yields 0. The caller's
    // maximumDelta is only raised here, so it needs a value before the walk.
    HeightWalk(const Occluder& map, Vector2Int start, float& maximumDelta)
        : _map(map), _height(map.GetDataWorldSpace(start.x, start.y)), _maximumDelta(maximumDelta)
    {
    }

    /// False when sight is blocked.
    bool StepTo(Vector2Int cell)
    {
        const float height = _map.GetDataWorldSpace(cell.x, cell.y);
        const float delta = std::abs(std::exchange(_height, height) - height);
        _maximumDelta = std::max(_maximumDelta, delta);
        return delta <= _map.stepSize;
    }

private:
    const Occluder& _map;
    float _height;
    float& _maximumDelta;
};

} // namespace

Occluder::Occluder(int worldSize, int resolution, Vector3 corner, LineOfSight walk, std::vector<float> heights)
    : method(walk),
      origin(corner),
      _worldSize(RequirePositive(worldSize)),
      _matrix(RequirePositive(resolution), resolution, std::move(heights))
{
}

void Occluder::SetWorldSize(int worldSize)
{
    _worldSize = RequirePositive(worldSize);
}

void Occluder::SetResolution(int resolution)
{
    if (RequirePositive(resolution) != Resolution()) {
        _matrix = FlatMatrix<float>(resolution, resolution);
    }
}

bool Occluder::Contains(float x, float z) const
{
    const auto side = static_cast<float>(_worldSize);
    return Rect{origin.x, origin.z, side, side}.Contains({x, z});
}

bool Occluder::TestLineOfSight(float xStart, float zStart, float xEnd, float zEnd, float& maximumDelta,
                               bool defaultValue) const
{
    // World units for each cell: a side of 100 over 50 cells gives 2, so a point 10 units from the
    // corner gets coordinate 5.
    const float scale = static_cast<float>(_worldSize) / static_cast<float>(Resolution());
    const Vector2 start = Vector2(xStart - origin.x, zStart - origin.z) / scale;
    const Vector2 end = Vector2(xEnd - origin.x, zEnd - origin.z) / scale;
    const bool leavesTheMap = Contains(xStart, zStart) && !Contains(xEnd, zEnd);
    if (leavesTheMap || !IsWithinReach(start) || !IsWithinReach(end)) {
        maximumDelta = 0.0f;
        return defaultValue;
    }

    switch (method) {
    case LineOfSight::DDA:
        return Dda(start, end, maximumDelta);
    case LineOfSight::BRESENHAM:
        return Bresenham(start, end, maximumDelta);
    default:
        return LineEquation(start, end, maximumDelta);
    }
}

bool Occluder::Bresenham(Vector2 start, Vector2 end, float& maximumDelta) const
{
    const Vector2 span(std::abs(end.x - start.x), std::abs(end.y - start.y));
    const Vector2Int step(start.x > end.x ? -1 : 1, start.y > end.y ? -1 : 1);
    const int longAxis = span.x > span.y ? 0 : 1;
    const int shortAxis = 1 - longAxis;
    const int last = Truncated(end)[longAxis];

    Vector2Int cell = Truncated(start);
    HeightWalk walk(*this, cell, maximumDelta);
    // Decides when to move along the short axis. From (0, 0) to (4, 2) it starts at 2 and loses 2
    // for each column; below 0 it moves one row and regains 4, so the cells read are (0, 0), (1,
    // 0), (2, 1) and (3, 1).
    float error = span[longAxis] / 2.0f;
    for (; cell[longAxis] != last; cell[longAxis] += step[longAxis]) {
        if (!walk.StepTo(cell)) {
            return false;
        }
        error -= span[shortAxis];
        if (error < 0.0f) {
            cell[shortAxis] += step[shortAxis];
            error += span[longAxis];
        }
    }
    return true;
}

bool Occluder::Dda(Vector2 start, Vector2 end, float& maximumDelta) const
{
    const float length = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y));
    HeightWalk walk(*this, Rounded(start), maximumDelta);
    Vector2 point = start;
    // A length under 1 gives no steps, so the division below never meets a zero. From (0, 0) to
    // (4, 2) the point moves by (1, 0.5) in each of 4 steps.
    for (int left = Math::TruncateToInt(length); left > 0; --left) {
        if (!walk.StepTo(Rounded(point))) {
            return false;
        }
        point += (end - start) / length;
    }
    return true;
}

bool Occluder::LineEquation(Vector2 start, Vector2 end, float& maximumDelta) const
{
    const Vector2Int first = Truncated(start);
    const Vector2Int span = Truncated(end) - first;
    if (span.x == 0) {
        return true;
    }

    const float slope = static_cast<float>(span.y) / static_cast<float>(span.x);
    HeightWalk walk(*this, first, maximumDelta);
    for (int column = 0; column != span.x; column += span.x > 0 ? 1 : -1) {
        // From (2, 1) with a span of (3, 6) the slope is 2, so columns 2, 3 and 4 are read at rows
        // 1, 3 and 5.
        const int row = Math::RoundToInt(static_cast<float>(first.y) + slope * static_cast<float>(column));
        if (!walk.StepTo({first.x + column, row})) {
            return false;
        }
    }
    return true;
}

} // namespace Quillon
