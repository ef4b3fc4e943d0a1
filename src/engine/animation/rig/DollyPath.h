#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A point of a path, in the space of the path's object.
struct DollyWaypoint
{
    static void Describe(TypeBuilder<DollyWaypoint>& type);

    Vector3 position;

    /// From the point to its Bézier handle ahead; the one behind mirrors it. Zero lets the neighbours decide.
    Vector3 tangent;

    /// Degrees about the path.
    float roll = 0.0f;
};

/// A smooth track for cameras. A place on it is counted in waypoints, and is held to its ends.
class DollyPath final : public Component
{
    DECLARE_TYPE(DollyPath, Component);

public:
    static void Describe(TypeBuilder<DollyPath>& type);

    /// In the world.
    Vector3 PositionAt(float place) const;

    /// Looks along the path, upright but for the roll.
    Quaternion RotationAt(float place) const;

    std::vector<DollyWaypoint> waypoints;

private:
    struct Sample
    {
        Vector3 position;
        Vector3 direction = Math::FORWARD;
        float roll = 0.0f;
    };

    Sample SampleAt(float place) const;
    Vector3 TangentOf(int waypoint) const;
};

} // namespace Engine
