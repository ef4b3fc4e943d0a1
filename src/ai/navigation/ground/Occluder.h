#pragma once

#include "ai/foundation/collections/FlatMatrix.h"
#include "base/math/Vector.h"

namespace Quillon {

/// How a line of sight is walked over the cells.
enum class LineOfSight
{
    LINE_EQUATION,
    DDA,
    BRESENHAM
};

/// A height map over a square of the ground. Sight is blocked where the height jumps from one cell to the next.
/// It is a plain value, so that a sensor thread can share it as a constant.
class Occluder
{
public:
    /// Throws ArgumentError unless the size and the resolution are positive.
    Occluder(int worldSize, int resolution, Vector3 corner, LineOfSight walk, std::vector<float> heights);

    /// The side of the square, in world units.
    int WorldSize() const { return _worldSize; }
    void SetWorldSize(int worldSize);
    /// Cells along each side.
    int Resolution() const { return _matrix.Width(); }
    /// Another resolution levels the map.
    void SetResolution(int resolution);
    const FlatMatrix<float>& Matrix() const { return _matrix; }

    bool Contains(float x, float z) const;
    bool Contains(Vector3 position) const { return Contains(position.x, position.z); }
    /// The height of a cell; 0 outside the map.
    float GetDataWorldSpace(int x, int z) const { return _matrix.Get(x, z); }

    /// Whether sight passes between two points of the ground. The cell of the end never blocks. `maximumDelta` is
    /// raised to the largest jump met. A line that leaves the square gives `defaultValue` and sets it to 0.
    bool TestLineOfSight(float xStart, float zStart, float xEnd, float zEnd, float& maximumDelta,
                         bool defaultValue) const;

    // The three walks, in cell coordinates.
    bool Bresenham(Vector2 start, Vector2 end, float& maximumDelta) const;
    bool Dda(Vector2 start, Vector2 end, float& maximumDelta) const;
    /// Reads one cell in each column, so it skips rows on a steep line.
    bool LineEquation(Vector2 start, Vector2 end, float& maximumDelta) const;

    LineOfSight method;
    /// The corner with the smallest x and z.
    Vector3 origin;
    /// The largest jump that sight passes.
    float stepSize = 1.0f;
    // Carried for the tools that make height maps.
    float top = 200.0f;
    float depth = 255.0f;

private:
    int _worldSize;
    FlatMatrix<float> _matrix;
};

} // namespace Quillon
