/*
 * Replaces a chain of waypoints by points on smooth curves. ExtractOrderedList cuts the chain into
 * runs whose coordinate along one axis strictly rises or falls, and InterpolateCubicSpline hands
 * those of three or more waypoints to SampleRun. That flattens a run to abscissa and ordinate,
 * gets one cubic for each step, and turns the samples back into world points. The strict order
 * matters because the spline divides by the length of each step along the axis.
 */
#include "ai/navigation/waypoints/WaypointCollection.h"

namespace Quillon {
namespace {

using enum WaypointCollection::OrderedListType;

constexpr int SAMPLES_PER_STEP = 10;

/// The two axes of a run's spline: its direction, and the other axis of the ground plane.
struct SplineAxes
{
    explicit SplineAxes(WaypointCollection::OrderedListType type)
    {
        const bool isAlongX = type == INCREASE_X || type == DECREASE_X;
        // A falling run is mirrored so that its abscissa rises: for DECREASE_X, x 3 and z 5 become
        // (-3, 5), and ToWorld turns them back.
        const float sign = type == INCREASE_X || type == INCREASE_Y ? 1.0f : -1.0f;
        along = (isAlongX ? Math::RIGHT : Math::FORWARD) * sign;
        across = isAlongX ? Math::FORWARD : Math::RIGHT;
    }

    Vector2 FromWorld(Vector3 point) const { return {Math::Dot(point, along), Math::Dot(point, across)}; }
    Vector3 ToWorld(Vector2 point) const { return along * point.x + across * point.y; }

    Vector3 along;
    Vector3 across;
};

} // namespace

std::vector<WaypointCollection::Run> WaypointCollection::ExtractOrderedList() const
{
    std::vector<Run> runs;
    int first = 0;
    while (first < Count(_waypoints) - 1) {
        const Run run = LongestRunFrom(first);
        const bool isBroken = BreaksSmoothness(run.last);
        // Two waypoints on one spot of the ground begin no run.
        if (run.last > first || isBroken) {
            runs.push_back(run);
        }
        // Runs share their border waypoint unless it is marked. For x 0, 1, 2, 1, 0 at one z, the
        // runs are 0 to 2 and 2 to 4; with waypoint 2 marked, the second is 3 to 4.
        first = run.last > first && !isBroken ? run.last : run.last + 1;
    }
    return runs;
}

std::vector<Vector3> WaypointCollection::InterpolateCubicSpline() const
{
    std::vector<Vector3> result;
    for (const Run& run : ExtractOrderedList()) {
        if (run.last - run.first < 2) {
            result.push_back(_waypoints[run.first]->content);
        } else {
            SampleRun(run, result);
        }
    }
    // Samples stop short of a run's last waypoint, so the chain's end is added here.
    result.push_back(Last(_waypoints)->content);
    return result;
}

// Solves the tridiagonal system for the second derivatives, which are 0 at both ends: down, then back up.
std::vector<CubicSpline> WaypointCollection::InterpolateSubListCubicSpline(const std::vector<Vector2>& points)
{
    if (points.size() < 3) {
        return {};
    }
    const int numPieces = Count(points) - 1;
    const auto step = [&](int piece) { return points[piece + 1] - points[piece]; };

    // Index 0 stays 0 in both, which makes c 0 at the first knot.
    std::vector<float> mu(numPieces);
    std::vector<float> z(numPieces);
    for (int knot = 1; knot < numPieces; ++knot) {
        const Vector2 before = step(knot - 1);
        const Vector2 after = step(knot);
        const float alpha = 3.0f / after.x * after.y - 3.0f / before.x * before.y;
        // For the points (0, 0), (1, 1) and (2, 0), alpha is -6 and the pivot 4, so mu is 0.25 and
        // z is -1.5.
        const float pivot = 2.0f * (points[knot + 1].x - points[knot - 1].x) - before.x * mu[knot - 1];
        mu[knot] = after.x / pivot;
        z[knot] = (alpha - before.x * z[knot - 1]) / pivot;
    }

    std::vector<CubicSpline> splines(numPieces);
    // This 0 is c at the last knot. In the example above, the last piece then gets c -1.5 and the
    // first gets 0.
    float nextC = 0.0f;
    for (int piece = numPieces - 1; piece >= 0; --piece) {
        const Vector2 span = step(piece);
        const float c = z[piece] - mu[piece] * nextC;
        splines[piece] = {
            .a = points[piece].y,
            .b = span.y / span.x - span.x * (nextC + 2.0f * c) / 3.0f,
            .c = c,
            .d = (nextC - c) / (3.0f * span.x),
            .xj = points[piece].x,
        };
        nextC = c;
    }
    return splines;
}

bool WaypointCollection::BreaksSmoothness(int waypoint) const
{
    return _waypoints[waypoint]->dataContainer.Get<bool>("breakSmoothness");
}

/// Of equally long runs, the first kind wins.
WaypointCollection::Run WaypointCollection::LongestRunFrom(int first) const
{
    Run longest = {first, first, INCREASE_X};
    for (const OrderedListType type : {INCREASE_X, DECREASE_X, INCREASE_Y, DECREASE_Y}) {
        const SplineAxes axes(type);
        const auto abscissa = [&](int waypoint) { return axes.FromWorld(_waypoints[waypoint]->content).x; };
        int last = first;
        // The mark is tested on the waypoint being left, so a marked one can end a run but is
        // never passed.
        while (last + 1 < Count(_waypoints) && !BreaksSmoothness(last) && abscissa(last + 1) > abscissa(last)) {
            ++last;
        }
        if (last > longest.last) {
            longest = {first, last, type};
        }
    }
    return longest;
}

void WaypointCollection::SampleRun(const Run& run, std::vector<Vector3>& result) const
{
    const SplineAxes axes(run.type);
    std::vector<Vector2> points;
    for (int waypoint = run.first; waypoint <= run.last; ++waypoint) {
        points.push_back(axes.FromWorld(_waypoints[waypoint]->content));
    }

    const std::vector<CubicSpline> splines = InterpolateSubListCubicSpline(points);
    for (int piece = 0; piece < Count(splines); ++piece) {
        // Stops at nine tenths, as the next piece starts on the knot itself: from 2 to 4 the
        // samples are 2, 2.2 and so on to 3.8.
        for (int sample = 0; sample < SAMPLES_PER_STEP; ++sample) {
            const float x =
                Math::Lerp(points[piece].x, points[piece + 1].x, static_cast<float>(sample) / SAMPLES_PER_STEP);
            result.push_back(axes.ToWorld({x, splines[piece].Evaluate(x)}));
        }
    }
}

} // namespace Quillon
