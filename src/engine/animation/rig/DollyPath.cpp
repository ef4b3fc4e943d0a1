/*
 * Turns a place on the path into a world position or rotation. Both queries go through SampleAt,
 * which works in the object's own space with handles from TangentOf. The object's transform is
 * applied last.
 */
#include "engine/animation/rig/DollyPath.h"

#include "base/containers/Lists.h"

namespace Engine {

void DollyWaypoint::Describe(TypeBuilder<DollyWaypoint>& type)
{
    type.Field("position", &DollyWaypoint::position);
    type.Field("tangent", &DollyWaypoint::tangent);
    type.Field("roll", &DollyWaypoint::roll);
}

void DollyPath::Describe(TypeBuilder<DollyPath>& type)
{
    type.Field("waypoints", &DollyPath::waypoints);
}

Vector3 DollyPath::PositionAt(float place) const
{
    return GetTransform().TransformPoint(SampleAt(place).position);
}

Quaternion DollyPath::RotationAt(float place) const
{
    const Sample sample = SampleAt(place);
    // The rightmost turn acts first, so the roll is made about the forward axis before that axis
    // is swung onto the path.
    return GetTransform().Rotation() * Math::LookRotation(sample.direction) *
           Math::AngleAxis(sample.roll, Math::FORWARD);
}

DollyPath::Sample DollyPath::SampleAt(float place) const
{
    if (waypoints.size() < 2) {
        return waypoints.empty() ? Sample() : Sample{.position = waypoints[0].position, .roll = waypoints[0].roll};
    }

    // The last waypoint starts no segment. With four waypoints, place 2.25 gives index 2 and t
    // 0.25, and place 3 gives index 2 and t 1.
    const int index = Math::Clamp(Math::FloorToInt(place), 0, Count(waypoints) - 2);
    const float t = Math::Clamp01(place - static_cast<float>(index));
    const DollyWaypoint& from = waypoints[index];
    const DollyWaypoint& to = waypoints[index + 1];
    const Vector3 leaving = from.position + TangentOf(index);
    const Vector3 arriving = to.position - TangentOf(index + 1);

    // De Casteljau's construction of a cubic Bézier; its last two points, behind and ahead, also
    // span the direction.
    const Vector3 middle = Math::Lerp(leaving, arriving, t);
    const Vector3 behind = Math::Lerp(Math::Lerp(from.position, leaving, t), middle, t);
    const Vector3 ahead = Math::Lerp(middle, Math::Lerp(arriving, to.position, t), t);
    return {Math::Lerp(behind, ahead, t), ahead - behind, Math::Lerp(from.roll, to.roll, t)};
}

// Needs at least two waypoints, or it would divide by zero; SampleAt returns early below that. For
// x = 0, 3, 6 the middle tangent is 6 / 6 = 1 and the first 3 / 3 = 1.
Vector3 DollyPath::TangentOf(int waypoint) const
{
    if (waypoints[waypoint].tangent != Math::ZERO) {
        return waypoints[waypoint].tangent;
    }

    // Handles a third of the way along give an even pace on a straight line.
    const int before = std::max(waypoint - 1, 0);
    const int after = std::min(waypoint + 1, Count(waypoints) - 1);
    return (waypoints[after].position - waypoints[before].position) / (3.0f * static_cast<float>(after - before));
}

} // namespace Engine
