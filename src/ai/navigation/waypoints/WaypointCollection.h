#pragma once

#include "ai/foundation/geometry/Splines.h"
#include "ai/foundation/graph/Graph.h"

namespace Quillon {

/// Smooths a chain of waypoints. The chain is cut into runs that keep one direction along x or z, and each run is
/// replaced by a natural cubic spline. No run covers the step away from a waypoint marked "breakSmoothness".
class WaypointCollection
{
public:
    /// Y is the second axis of the ground plane, which is the world's z.
    enum class OrderedListType
    {
        INCREASE_X,
        DECREASE_X,
        INCREASE_Y,
        DECREASE_Y
    };

    struct Run
    {
        int first;
        int last;
        OrderedListType type;

        bool operator==(const Run&) const = default;
    };

    /// A graph that is not a chain gives no waypoints.
    explicit WaypointCollection(const Graph<Vector3>& graph) : _waypoints(graph.ExtractList()) {}

    const std::vector<Ref<GraphNode<Vector3>>>& Waypoints() const { return _waypoints; }

    std::vector<Run> ExtractOrderedList() const;

    /// Ten points for each step of a run, at height 0. A run too short for a spline gives its first waypoint, and the
    /// chain's last waypoint ends the list. Throws IndexError without waypoints.
    std::vector<Vector3> InterpolateCubicSpline() const;

    /// The pieces of the natural spline through three or more points (abscissa, ordinate).
    static std::vector<CubicSpline> InterpolateSubListCubicSpline(const std::vector<Vector2>& points);

private:
    bool BreaksSmoothness(int waypoint) const;
    Run LongestRunFrom(int first) const;
    void SampleRun(const Run& run, std::vector<Vector3>& result) const;

    std::vector<Ref<GraphNode<Vector3>>> _waypoints;
};

} // namespace Quillon
