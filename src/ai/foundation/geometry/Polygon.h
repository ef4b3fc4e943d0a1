#pragma once

#include "base/math/Bounds.h"
#include "base/object/Ref.h"

#include <vector>

namespace Quillon {

/// A convex cell of a navigation mesh. Its corners run clockwise seen from above, and side i runs from corner i to
/// the next. After changing `points`, call ComputeEdgesData to bring the other fields up to date.
class Polygon : public Object
{
public:
    Polygon();
    /// Computes the centre and the extremes only.
    explicit Polygon(std::vector<Vector3> corners);

    /// Joins two polygons along side `inputArcId` of the first, which is side `outputArcId` of the second. The result
    /// has its corners and nothing else.
    static Ref<Polygon> MergePolygon(const Polygon& p1, const Polygon& p2, int inputArcId, int outputArcId);
    /// Clips ears off any simple polygon, the one with the shortest cut first, and uses up its corners. More than two
    /// are left when no ear could be found.
    static std::vector<Ref<Polygon>> Triangulate(Polygon& polygon);

    int NumCorners() const { return static_cast<int>(points.size()); }
    /// Counts round the polygon: -1 is the last corner and NumCorners() the first.
    Vector3 Corner(int index) const;

    void ComputeEdgesData();
    /// Sets `center`, `min`, `max` and `extends`.
    void ComputeMiddle();
    /// Sets `unitVectors`.
    void ComputeU();
    void ComputeBounds();

    /// Tests on the ground plane, sides included, within the height of `bounds`.
    bool PointInside(Vector3 point) const;
    float DistanceFromEdges(Vector3 point) const;
    Vector3 GetRandomPositionInsidePolygon() const;
    bool IsConvex() const;

    /// A copy with an id of its own and without `bounds`.
    Ref<Polygon> Clone() const;
    std::string ToString() const;

    /// Counted from 0 over the whole process.
    const int id;
    std::vector<Vector3> points;
    /// One for each side, pointing outwards.
    std::vector<Vector3> normals;
    /// The direction of each side.
    std::vector<Vector3> unitVectors;
    Vector3 center;
    Vector3 min;
    Vector3 max;
    /// The distance from the centre to the farther of `min` and `max`.
    float extends = 0.0f;
    /// The extremes with a margin all round.
    Bounds bounds;

private:
    bool IsConvexAt(int index) const;
    bool IsEar(int index) const;
    int FindShortestEar() const;
};

} // namespace Quillon
