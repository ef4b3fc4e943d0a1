#pragma once

#include "base/Namespaces.h"
#include "base/math/Ray.h"

#include <array>
#include <optional>

/// Distances and intersections. Where a name ends in XZ, a Vector2 is a point of the ground plane.
namespace Quillon::Utils {

inline Vector2 ToXZ(Vector3 point)
{
    return {point.x, point.z};
}

/// The corners of a box: round the top face, then round the bottom face.
std::array<Vector3, 8> GetCubePoints(Vector3 cubeCenter, Vector3 cubeSize);
Vector3 SetVectorLength(Vector3 vector, float size);

float DistanceSegmentPoint(Vector2 seg0, Vector2 seg1, Vector2 point);
/// Coarse for segments shorter than about 0.1, which count as parallel.
float DistanceSegmentSegment(Vector3 s0p0, Vector3 s0p1, Vector3 s1p0, Vector3 s1p1);
/// The distance to the endless line through the two ends.
float DistancePointSegment(Vector3 seg0, Vector3 seg1, Vector3 point);
/// The same, for a caller that knows the distance between the ends.
float DistancePointSegment(Vector3 seg0, Vector3 seg1, Vector3 point, float length);

/// Positive when the corners turn anticlockwise.
float TriangleAreaXZ(Vector2 p0, Vector2 p1, Vector2 p2);
/// False on the triangle's edges.
bool PointInsideTriangleXZ(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 point);

bool RayTriangleIntersect(Vector3 p1, Vector3 p2, Vector3 p3, const Ray& ray);
/// Where two lines meet, if that is within `lineVec1` of `linePoint1`.
std::optional<Vector3> LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2);
/// Where an endless line with a unit direction enters a plane from the front.
std::optional<Vector3> SegmentPlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                Vector3 planePoint);

} // namespace Quillon::Utils
