/*
 * Derives the data of a polygon's sides from its corners, answers point queries, and joins or
 * splits polygons. ComputeEdgesData computes the centre and the extremes before the normals and
 * the bounds that depend on them. PointInside reads the stored directions and bounds, so it needs
 * that call first, whereas DistanceFromEdges and GetRandomPositionInsidePolygon work from the
 * corners alone. Triangulate repeatedly cuts off the corner that FindShortestEar picks with the
 * help of IsEar and IsConvexAt.
 */
#include "ai/foundation/geometry/Polygon.h"

#include "ai/foundation/geometry/FastMathf.h"
#include "ai/foundation/geometry/GeometryUtils.h"
#include "ai/foundation/registries/IdCounter.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Quillon {
namespace {

constexpr float BOUNDS_MARGIN = 5.0f;
constexpr float SMALLEST_CORNER_WEIGHT = 0.1f;

} // namespace

Polygon::Polygon() : id(static_cast<int>(IdCounter<Polygon>::Next())) {}

Polygon::Polygon(std::vector<Vector3> corners) : Polygon()
{
    points = std::move(corners);
    ComputeMiddle();
}

Ref<Polygon> Polygon::MergePolygon(const Polygon& p1, const Polygon& p2, int inputArcId, int outputArcId)
{
    if (!HasIndex(p1.points, inputArcId) || !HasIndex(p2.points, outputArcId)) {
        throw IndexError("Polygons can only be merged along a side that they have.");
    }
    Ref<Polygon> merged = New<Polygon>();
    merged->points = p1.points;
    // Steps 0 and 1 are the ends of the shared side, which the first polygon already has. With
    // corners A, B, C, D, side 1 and a triangle C, B, E, side 0, E goes in at index 2: A, B, E, C,
    // D.
    for (int step = 2; step < p2.NumCorners(); ++step) {
        InsertAt(merged->points, inputArcId + step - 1, p2.Corner(outputArcId + step));
    }
    return merged;
}

std::vector<Ref<Polygon>> Polygon::Triangulate(Polygon& polygon)
{
    std::vector<Ref<Polygon>> triangles;
    while (polygon.NumCorners() > 2) {
        const int ear = polygon.FindShortestEar();
        // Without this exit the loop would never end, as nothing would be removed.
        if (ear < 0) {
            break;
        }
        triangles.push_back(
            New<Polygon>(std::vector{polygon.Corner(ear - 1), polygon.Corner(ear), polygon.Corner(ear + 1)}));
        // Each cut removes one corner, so five corners give three triangles.
        RemoveAt(polygon.points, ear);
    }
    return triangles;
}

Vector3 Polygon::Corner(int index) const
{
    const int count = NumCorners();
    if (count > 0 && !HasIndex(points, index)) {
        // The remainder keeps the sign of a negative index, hence the second one: with four
        // corners, -5 becomes -1, then 3. An empty polygon must skip this, as it would divide by
        // zero.
        index = (index % count + count) % count;
    }
    return At(points, index);
}

void Polygon::ComputeEdgesData()
{
    ComputeU();
    ComputeMiddle();
    ComputeBounds();

    normals.clear();
    for (int side = 0; side < NumCorners(); ++side) {
        const Vector3 along = unitVectors[side];
        const Vector3 inwards = Math::Normalize(center - points[side]);
        // The double cross product leaves the part of `inwards` that is square to the side,
        // reversed. For (1, 0, 0) and (0, 0, -1) it gives (0, 0, 1).
        normals.push_back(Math::Normalize(Math::Cross(along, Math::Cross(along, inwards))));
        if (normals.back() == Math::ZERO) {
            LiveLogger::LogWarning(fmt::format("{} unit vector {}", Math::ToText(along), Math::ToText(inwards)));
        }
    }
}

void Polygon::ComputeMiddle()
{
    center = Math::ZERO;
    min = Vector3(Math::MAX_FLOAT);
    max = Vector3(Math::LOWEST_FLOAT);
    for (const Vector3& point : points) {
        center += point;
        min = Math::Min(min, point);
        max = Math::Max(max, point);
    }
    center /= static_cast<float>(NumCorners());
    extends = std::max(Math::Distance(center, min), Math::Distance(center, max));
}

void Polygon::ComputeU()
{
    unitVectors.clear();
    for (int side = 0; side < NumCorners(); ++side) {
        const Vector3 start = points[side];
        const Vector3 end = Corner(side + 1);
        unitVectors.push_back(Math::Normalize(end - start));
        // A zero direction is reported but kept, so that the entries stay in step with the sides.
        if (unitVectors.back() == Math::ZERO) {
            LiveLogger::LogWarning(fmt::format("{} unit vector null {}", Math::ToText(start), Math::ToText(end)));
        }
    }
}

void Polygon::ComputeBounds()
{
    // The margin gives a flat polygon's box some height; without it PointInside would refuse
    // points slightly above or below.
    bounds = Bounds::FromMinMax(min - BOUNDS_MARGIN, max + BOUNDS_MARGIN);
}

bool Polygon::PointInside(Vector3 point) const
{
    if (!bounds.Contains(point)) {
        return false;
    }
    for (int side = 0; side < NumCorners(); ++side) {
        // The inside lies clockwise of each side because the corners run clockwise. Zero means on
        // the line of the side and passes.
        if (FastMathf::CrossY(At(unitVectors, side), point - points[side]) < 0.0f) {
            return false;
        }
    }
    return true;
}

float Polygon::DistanceFromEdges(Vector3 point) const
{
    float nearest = Math::MAX_FLOAT;
    for (int side = 0; side < NumCorners(); ++side) {
        // The point is passed as a segment without length. Height counts, and a point inside gets
        // a positive distance too.
        nearest = std::min(nearest, Utils::DistanceSegmentSegment(point, point, points[side], Corner(side + 1)));
    }
    return nearest;
}

Vector3 Polygon::GetRandomPositionInsidePolygon() const
{
    if (points.empty()) {
        return Math::ZERO;
    }
    Vector3 sum;
    float totalWeight = 0.0f;
    for (const Vector3& point : points) {
        // A mean with positive weights stays within a convex polygon. The lower limit keeps the
        // total above zero and the result off the corners: in a triangle one corner has at most 1
        // / 1.2 of the weight.
        const float weight = Global<Random>().Range(SMALLEST_CORNER_WEIGHT, 1.0f);
        sum += point * weight;
        totalWeight += weight;
    }
    return sum / totalWeight;
}

bool Polygon::IsConvex() const
{
    for (int index = 0; index < NumCorners(); ++index) {
        if (!IsConvexAt(index)) {
            return false;
        }
    }
    return true;
}

Ref<Polygon> Polygon::Clone() const
{
    // Calling ComputeBounds on the copy is enough to make PointInside usable, provided that the
    // source had its other fields up to date.
    Ref<Polygon> copy = New<Polygon>();
    copy->points = points;
    copy->normals = normals;
    copy->unitVectors = unitVectors;
    copy->center = center;
    copy->min = min;
    copy->max = max;
    copy->extends = extends;
    return copy;
}

std::string Polygon::ToString() const
{
    return fmt::format("Polygon {} at {}", id, Math::ToText(center));
}

bool Polygon::IsConvexAt(int index) const
{
    // A straight corner gives zero and counts as convex.
    return FastMathf::CrossY(Corner(index + 1) - points[index], Corner(index - 1) - points[index]) >= 0.0f;
}

bool Polygon::IsEar(int index) const
{
    using Utils::ToXZ;
    const Vector3 previous = Corner(index - 1);
    const Vector3 corner = points[index];
    const Vector3 next = Corner(index + 1);
    // The triangle's own corners are in `points` as well, and other corners may share their
    // positions, so those are left out.
    const auto intrudes = [&](Vector3 other) {
        return Utils::PointInsideTriangleXZ(ToXZ(previous), ToXZ(corner), ToXZ(next), ToXZ(other)) &&
               !Math::Approximately(other, previous) && !Math::Approximately(other, corner) &&
               !Math::Approximately(other, next);
    };
    return IsConvexAt(index) && std::ranges::none_of(points, intrudes);
}

int Polygon::FindShortestEar() const
{
    int best = -1;
    float shortestCut = Math::MAX_FLOAT;
    for (int index = 0; index < NumCorners(); ++index) {
        const float cut = Math::Distance(Corner(index - 1), Corner(index + 1));
        // The cheap comparison comes first, since IsEar walks over all corners. Of equal cuts the
        // first wins.
        if (cut < shortestCut && IsEar(index)) {
            best = index;
            shortestCut = cut;
        }
    }
    return best;
}

} // namespace Quillon
