/*
 * Checks the geometry helpers of the AI with figures small enough to verify by hand. Most cases
 * sit on a border: parallel lines, sides without length, points right on an edge, parameters past
 * the end of a curve. Polygons lie in the XZ plane and depend on the order of their corners, which
 * the tests reverse to show the effect. The frame counter at the end is fed with frames of exact
 * binary length.
 */
#include "ai/foundation/geometry/FastMathf.h"
#include "ai/foundation/geometry/FpsCounter.h"
#include "ai/foundation/geometry/GeometryUtils.h"
#include "ai/foundation/geometry/Polygon.h"
#include "ai/foundation/geometry/Shapes.h"
#include "ai/foundation/geometry/Splines.h"
#include "support/engine/EngineTest.h"

namespace Quillon {
namespace {

using AiGeometryTest = Testing::EngineTest;
using Points = std::vector<Vector3>;

// Clockwise as seen from above, the order in which a polygon's normals point outwards.
const Points SQUARE = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};

TEST_F(AiGeometryTest, SegmentsAreMeasuredBetweenTheirClosestPoints)
{
    // Each is measured against the segment from (0, 0, 0) to (4, 0, 0): crossing, parallel, a
    // single point, beyond either end, skew and in line. From (4, 0, 0) to (7, 4, 0) the offset is
    // 3 and 4, so the distance is 5.
    const struct
    {
        Vector3 start;
        Vector3 end;
        float distance;
    } cases[] = {
        {{2, -1, 0}, {2, 1, 0}, 0},  {{0, 1, 0}, {4, 1, 0}, 1},  {{2, 3, 0}, {2, 3, 0}, 3}, {{7, 4, 0}, {7, 9, 0}, 5},
        {{-3, 9, 0}, {-3, 4, 0}, 5}, {{1, 2, -1}, {1, 2, 1}, 2}, {{6, 0, 0}, {9, 0, 0}, 2},
    };
    for (const auto& [start, end, distance] : cases) {
        EXPECT_FLOAT_EQ(Utils::DistanceSegmentSegment({0, 0, 0}, {4, 0, 0}, start, end), distance);
        // Swapping the segments must not matter, though the ends are then clamped the other way
        // round.
        EXPECT_FLOAT_EQ(Utils::DistanceSegmentSegment(start, end, {0, 0, 0}, {4, 0, 0}), distance);
    }
    EXPECT_FLOAT_EQ(Utils::DistanceSegmentPoint({0, 0}, {1, 0}, {4, 4}), 5);
    EXPECT_FLOAT_EQ(Utils::DistanceSegmentPoint({0, 0}, {0, 0}, {3, 4}), 5);
    // Here the ends do not limit the line: the point is 2 above it, while the nearer end is about
    // 4.47 away.
    EXPECT_FLOAT_EQ(Utils::DistancePointSegment({0, 0, 0}, {1, 0, 0}, {5, 2, 0}), 2);
}

TEST_F(AiGeometryTest, IntersectionsRefuseParallelAndDegenerateCases)
{
    EXPECT_TRUE(Utils::PointInsideTriangleXZ({0, 0}, {0, 2}, {2, 0}, {0.5f, 0.5f}));
    // (1, 1) lies on the long side, and a point on that side is not inside. The triangle after it
    // has no area and holds nothing.
    EXPECT_FALSE(Utils::PointInsideTriangleXZ({0, 0}, {0, 2}, {2, 0}, {1, 1}));
    EXPECT_FALSE(Utils::PointInsideTriangleXZ({0, 0}, {1, 1}, {2, 2}, {1, 0}));

    const auto hits = [](Vector3 direction) {
        return Utils::RayTriangleIntersect(SQUARE[0], SQUARE[1], SQUARE[3], {{0.2f, 1, 0.2f}, direction});
    };
    // Only the ray downwards meets the triangle; the one upwards has it behind, and the one to the
    // side runs parallel to it.
    EXPECT_TRUE(hits(Math::DOWN));
    EXPECT_FALSE(hits(Math::UP));
    EXPECT_FALSE(hits(Math::RIGHT));

    EXPECT_EQ(Utils::LineLineIntersection({}, {2, 0, 0}, {1, -1, 0}, Math::UP), Vector3(1, 0, 0));
    // The length of the direction limits the reach: 0.5 falls short of the crossing at x = 1.
    EXPECT_FALSE(Utils::LineLineIntersection({}, {0.5f, 0, 0}, {1, -1, 0}, Math::UP));
    EXPECT_FALSE(Utils::LineLineIntersection({}, Math::UP, {1, 0, 0}, Math::UP));
    EXPECT_EQ(Utils::SegmentPlaneIntersection({0, 5, 0}, Math::DOWN, Math::UP, {}), Math::ZERO);
    EXPECT_FALSE(Utils::SegmentPlaneIntersection({0, 5, 0}, Math::UP, Math::UP, {}));
}

TEST_F(AiGeometryTest, ShapesAndSplinesGiveTheirDerivedValues)
{
    Plane plane;
    plane.SetNormalAndPoint({0, 2, 0}, {0, 1, 0});
    // The normal is used at its full length of 2, so a point 2 above the plane gives 4.
    EXPECT_EQ(plane.Distance({0, 3, 0}), 4);
    EXPECT_EQ(plane.Distance({0, 3, 0}, Math::IDENTITY), 1);
    EXPECT_FLOAT_EQ(AABB().Set(Math::ZERO, Vector3(2)).BoundingSphereDiameter(), std::sqrt(12.0f));
    EXPECT_EQ((Capsule{{0, 0, 0}, {2, 0, 0}}.Up()), Math::DOWN);

    // The last number is where the spline starts: with t = 12 - 10 = 2 it gives 1 + 2 * 2 + 3 * 4
    // + 4 * 8 = 49.
    EXPECT_EQ((CubicSpline{1, 2, 3, 4, 10}.Evaluate(12)), 49);
    const CubicHermiteSpline spline = {Math::ZERO, Math::RIGHT, Math::UP, Math::FORWARD};
    // The parameter is not held to 0 to 1. At 2 the end point weighs -4, the start tangent 2 and
    // the end tangent 4, each on an axis of its own.
    EXPECT_EQ(spline.At(2), Vector3(-4, 2, 4));
    EXPECT_EQ(spline.TangentAt(0.5f), Vector3(1.5f, -0.25f, -0.25f));
    EXPECT_EQ((HermiteCurve{{0, 0}, {1, 1}, {1, 0}}.At(0.5f)), Vector2(0.5f, 0.25f));
    for (const float cosine : {-1.0f, -0.3f, 0.0f, 0.8f, 1.0f}) {
        EXPECT_NEAR(FastMathf::Acos(cosine), std::acos(cosine), 1e-4);
    }
}

TEST_F(AiGeometryTest, APolygonHoldsThePointsWithinItsClockwiseSides)
{
    Polygon square(SQUARE);
    // Normals and centre are derived from the points, so this has to run again after the points
    // change, as it does below.
    square.ComputeEdgesData();
    EXPECT_EQ(square.normals[0], Math::LEFT);
    // A point on a side counts as inside, and a height of 4 above the polygon is tolerated where 6
    // is not.
    EXPECT_TRUE(square.PointInside({1, 4, 0.5f}));
    EXPECT_FALSE(square.PointInside({0.5f, 6, 0.5f}));
    EXPECT_FALSE(square.PointInside({2, 0, 0.5f}));
    EXPECT_FLOAT_EQ(square.DistanceFromEdges({3, 0, 0.5f}), 2);
    EXPECT_TRUE(square.PointInside(square.GetRandomPositionInsidePolygon()));

    std::ranges::reverse(square.points);
    square.ComputeEdgesData();
    // In reverse order the normals point inwards, so even the centre is outside.
    EXPECT_FALSE(square.PointInside(square.center));
    EXPECT_FALSE(square.IsConvex());

    Polygon(Points(3)).ComputeU();
    // Three equal points make three sides without length, and each logs a message.
    EXPECT_EQ(console.Take(" unit vector null "), 3);
}

TEST_F(AiGeometryTest, PolygonsAreMergedAndTriangulated)
{
    const Polygon beside(Points{{1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}});
    // Side 2 of the square and side 0 of its neighbour are the same edge in opposite directions.
    // It vanishes, and its two ends appear once each in the outline.
    EXPECT_EQ(Polygon::MergePolygon(Polygon(SQUARE), beside, 2, 0)->points,
              (Points{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}, {1, 0, 0}}));

    Polygon arrowhead(Points{{0, 0, 0}, {1, 0, 9}, {2, 0, 0}, {1, 0, 1}});
    const auto triangles = Polygon::Triangulate(arrowhead);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0]->points, (Points{{1, 0, 1}, {0, 0, 0}, {1, 0, 9}}));
    // Triangulating cuts the corners off the polygon that it is given, so it has to be handed a
    // copy if the original is still needed.
    EXPECT_EQ(arrowhead.NumCorners(), 2);
}

TEST_F(AiGeometryTest, TheFrameRateIsAveragedOverHalfARealSecond)
{
    FpsCounter counter;
    counter.timeScale = 2;
    for (int frame = 0; frame < 32; ++frame) {
        // At a time scale of 2 each frame takes 1/64 of a real second, so 32 frames make exactly
        // half a second. That does not yet replace the initial 60; the next frame does.
        counter.Update(1.0f / 32);
    }
    EXPECT_EQ(counter.Fps(), 60);
    counter.Update(1.0f / 32);
    EXPECT_EQ(counter.Fps(), 64);
}

} // namespace
} // namespace Quillon
