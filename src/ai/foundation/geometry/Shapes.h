#pragma once

#include "base/Namespaces.h"
#include "base/math/Rotation.h"
#include "base/types/Type.h"

#include <string>

namespace Quillon {

/// A plane that keeps its point and takes its normal as given, so distances come in multiples of the normal's length.
class Plane
{
public:
    void SetNormalAndPoint(Vector3 normal, Vector3 point);

    Vector3 Normal() const { return _normal; }
    Vector3 Point() const { return _point; }

    float Distance(Vector3 point) const { return d + Math::Dot(_normal, point); }
    /// Turns the plane about the origin first.
    float Distance(Vector3 point, Quaternion orientation) const;

    float d = 0.0f;

private:
    Vector3 _normal = Math::FORWARD;
    Vector3 _point;
};

/// An axis-aligned box that knows its centre and the diameter of its bounding sphere.
class AABB
{
public:
    AABB& Set(Vector3 min, Vector3 max);
    /// The box reaches a whole `diameter` from the centre on every side, and reports that diameter all the same.
    AABB& Set(Vector3 center, float diameter);
    void SetMin(Vector3 min) { Set(min, _max); }
    void SetMax(Vector3 max) { Set(_min, max); }
    void Reset() { *this = {}; }

    Vector3 Min() const { return _min; }
    Vector3 Max() const { return _max; }
    Vector3 Center() const { return _center; }
    float BoundingSphereDiameter() const { return _boundingSphereDiameter; }

    std::string ToString() const;

private:
    Vector3 _min;
    Vector3 _max;
    Vector3 _center;
    float _boundingSphereDiameter = 0.0f;
};

/// The points within `radius` of the segment from `p0` to `p1`.
struct Capsule
{
    Vector3 p0;
    Vector3 p1;
    float radius = 0.0f;
    bool locked = false;

    /// The direction of the axis.
    Vector3 U() const { return Math::Normalize(p1 - p0); }
    /// Level and across the axis; zero for an upright capsule.
    Vector3 Normal() const { return Math::Normalize(Math::Cross(U(), Math::UP)); }
    Vector3 Up() const { return Math::Cross(U(), Normal()); }
    Vector3 Center() const { return (p0 + p1) * 0.5f; }
    /// The length of the axis.
    float Size() const { return Math::Distance(p1, p0); }

    std::string ToString() const;
};

/// A box or a sphere placed in the world, as the navigation-mesh generator reads it.
struct Transform3D
{
    static void Describe(TypeBuilder<Transform3D>& type);

    /// The centre.
    Vector3 position;
    /// The full extent along each axis.
    Vector3 size = Math::ONE;
    /// Euler angles.
    Vector3 angles;
    bool walkable = false;
    bool sphere = false;
};

} // namespace Quillon
