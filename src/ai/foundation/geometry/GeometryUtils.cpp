/*
 * Answers distance and intersection queries with functions that keep no state. The segment
 * distances find a parameter along each segment, limit it and measure between the points it gives.
 * The line and triangle tests solve for parameters and reject those out of range. Some degenerate
 * input is caught only because comparisons with a value that is not a number are false, so turning
 * such a comparison round would let it through.
 */
#include "ai/foundation/geometry/GeometryUtils.h"

namespace Quillon::Utils {
namespace {

using Math::Cross;
using Math::Dot;

constexpr float SEGMENT_TOLERANCE = 0.01f;
constexpr float COPLANAR_TOLERANCE = 1e-5f;

/// A place along a segment, left undivided while it is being clamped.
struct Fraction
{
    float numerator;
    float denominator;

    // Testing the numerator first also avoids 0 / 0 when a segment is a single point.
    float Value() const { return std::abs(numerator) < SEGMENT_TOLERANCE ? 0.0f : numerator / denominator; }

    void SetClamped(float newNumerator, float newDenominator)
    {
        if (newNumerator < 0.0f) {
            numerator = 0.0f;
        } else if (newNumerator > newDenominator) {
            // The old denominator is kept, so the value becomes exactly 1.
            numerator = denominator;
        } else {
            *this = {newNumerator, newDenominator};
        }
    }
};

} // namespace

std::array<Vector3, 8> GetCubePoints(Vector3 cubeCenter, Vector3 cubeSize)
{
    const Vector3 low = cubeCenter - cubeSize * 0.5f;
    const Vector3 high = cubeCenter + cubeSize * 0.5f;
    return {{
        {low.x, high.y, high.z},
        {high.x, high.y, high.z},
        {high.x, high.y, low.z},
        {low.x, high.y, low.z},
        {low.x, low.y, high.z},
        {high.x, low.y, high.z},
        {high.x, low.y, low.z},
        {low.x, low.y, low.z},
    }};
}

Vector3 SetVectorLength(Vector3 vector, float size)
{
    // A negative size turns the vector round.
    return Math::Normalize(vector) * size;
}

float DistanceSegmentPoint(Vector2 seg0, Vector2 seg1, Vector2 point)
{
    const Vector2 along = seg1 - seg0;
    const float lengthSquared = Math::LengthSquared(along);
    // A segment without length uses its first end, which avoids a division by zero.
    const float t = lengthSquared == 0.0f ? 0.0f : Dot(along, point - seg0) / lengthSquared;
    return Math::Distance(point, t > 1.0f ? seg1 : Math::Lerp(seg0, seg1, t));
}

// Finds the closest points of the two endless lines, then clamps each to its segment and projects it on the other.
float DistanceSegmentSegment(Vector3 s0p0, Vector3 s0p1, Vector3 s1p0, Vector3 s1p1)
{
    const Vector3 u = s0p1 - s0p0;
    const Vector3 v = s1p1 - s1p0;
    const Vector3 w = s0p0 - s1p0;
    const float uu = Dot(u, u);
    const float uv = Dot(u, v);
    const float vv = Dot(v, v);
    const float uw = Dot(u, w);
    const float vw = Dot(v, w);
    // Zero when the lines are parallel or a segment has no length, since it equals the squared
    // length of the cross product of `u` and `v`.
    const float determinant = uu * vv - uv * uv;

    Fraction first{uv * vw - vv * uw, determinant};
    Fraction second{uu * vw - uv * uw, determinant};
    // The first segment is pinned to its start, and that point is projected on the second. For the
    // point (1, 0, 2) given as both ends, against (0, 0, 0) to (4, 0, 0), `vw` is 4 and `vv` 16:
    // the fraction is 0.25 and the distance 2.
    if (determinant < SEGMENT_TOLERANCE || first.numerator < 0.0f) {
        first = {0.0f, 1.0f};
        second = {vw, vv};
    } else if (first.numerator > first.denominator) {
        first = {1.0f, 1.0f};
        // The projection of the first segment's far end: `vw + uv` is the dot product of `v` and
        // `s0p1 - s1p0`.
        second = {vw + uv, vv};
    }

    // Pinning the second segment to an end moves the closest point on the first, so that one is
    // projected again.
    if (second.numerator < 0.0f || vv == 0.0f) {
        second.numerator = 0.0f;
        first.SetClamped(-uw, uu);
    } else if (second.numerator > second.denominator) {
        second.numerator = second.denominator;
        first.SetClamped(uv - uw, uu);
    }
    return Math::Length(w + u * first.Value() - v * second.Value());
}

float DistancePointSegment(Vector3 seg0, Vector3 seg1, Vector3 point)
{
    return DistancePointSegment(seg0, seg1, point, Math::Distance(seg1, seg0));
}

float DistancePointSegment(Vector3 seg0, Vector3 seg1, Vector3 point, float length)
{
    // The cross product's length is the area of a parallelogram on the segment, and dividing by
    // the base leaves its height. `length` must not be zero.
    return Math::Length(Cross(seg1 - seg0, seg0 - point)) / length;
}

float TriangleAreaXZ(Vector2 p0, Vector2 p1, Vector2 p2)
{
    return 0.5f * (p0.x * (p1.y - p2.y) + p0.y * (p2.x - p1.x) + p1.x * p2.y - p1.y * p2.x);
}

bool PointInsideTriangleXZ(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 point)
{
    // A degenerate triangle makes the weights infinite or not a number, and either fails the tests.
    const float scale = 1.0f / (2.0f * TriangleAreaXZ(p0, p1, p2));
    // The weights of `p1` and `p2`; `p0` has the rest. The signed area in `scale` makes them
    // independent of the winding. For (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25) they are
    // 0.25 and 0.25, leaving 0.5.
    const float s = scale * ((p0.y * p2.x - p0.x * p2.y) + (p2.y - p0.y) * point.x + (p0.x - p2.x) * point.y);
    const float t = scale * ((p0.x * p1.y - p0.y * p1.x) + (p0.y - p1.y) * point.x + (p1.x - p0.x) * point.y);
    return s > 0.0f && t > 0.0f && 1.0f - s - t > 0.0f;
}

// The Möller-Trumbore test.
bool RayTriangleIntersect(Vector3 p1, Vector3 p2, Vector3 p3, const Ray& ray)
{
    const Vector3 edge1 = p2 - p1;
    const Vector3 edge2 = p3 - p1;
    const Vector3 across2 = Cross(ray.direction, edge2);
    const float determinant = Dot(edge1, across2);
    // The ray runs parallel to the triangle's plane, or the triangle has no area. Either sign is
    // accepted otherwise, so both faces can be hit.
    if (determinant == 0.0f) {
        return false;
    }

    const float scale = 1.0f / determinant;
    const Vector3 offset = ray.origin - p1;
    const float u = scale * Dot(offset, across2);
    if (u < 0.0f || u > 1.0f) {
        return false;
    }

    const Vector3 across1 = Cross(offset, edge1);
    const float v = scale * Dot(ray.direction, across1);
    if (v < 0.0f || u + v > 1.0f) {
        return false;
    }
    // The distance along the ray in multiples of its direction. Hits behind the origin or at it do
    // not count.
    return scale * Dot(edge2, across1) > Math::SMALLEST_FLOAT;
}

std::optional<Vector3> LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2)
{
    const Vector3 offset = linePoint2 - linePoint1;
    const Vector3 normal = Cross(lineVec1, lineVec2);
    // Parallel lines pass this test because their normal is zero; the range test below turns them
    // away.
    if (std::abs(Dot(offset, normal)) >= COPLANAR_TOLERANCE) {
        return std::nullopt;
    }

    // Not a number for parallel lines.
    const float along = Dot(Cross(offset, lineVec2), normal) / Math::LengthSquared(normal);
    if (along >= 0.0f && along <= 1.0f) {
        return linePoint1 + lineVec1 * along;
    }
    return std::nullopt;
}

std::optional<Vector3> SegmentPlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                                Vector3 planePoint)
{
    const float approach = Dot(lineVec, planeNormal);
    // Zero means parallel to the plane and a positive value means leaving through the front. From
    // (0, 3, 0) along (0, -1, 0) to a floor through the origin, -3 / -1 gives 3 units of travel.
    // From behind the plane the result is negative and leads back along the line.
    if (approach < 0.0f) {
        return linePoint + SetVectorLength(lineVec, Dot(planePoint - linePoint, planeNormal) / approach);
    }
    return std::nullopt;
}

} // namespace Quillon::Utils
