/*
 * Works out the derived values of planes and boxes when they are set, so that later queries need
 * not. It also writes shapes as text and registers the fields of Transform3D by name.
 */
#include "ai/foundation/geometry/Shapes.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quillon {

void Plane::SetNormalAndPoint(Vector3 normal, Vector3 point)
{
    _normal = normal;
    _point = point;
    // Makes the distance zero at `point`. With the normal (0, 1, 0) and the point (0, 3, 0), `d`
    // is -3, and (0, 5, 0) lies at 2.
    d = -Math::Dot(normal, point);
}

float Plane::Distance(Vector3 point, Quaternion orientation) const
{
    return d + Math::Dot(Math::Normalize(orientation * _normal), point);
}

AABB& AABB::Set(Vector3 min, Vector3 max)
{
    _min = min;
    _max = max;
    _center = (min + max) * 0.5f;
    _boundingSphereDiameter = 2.0f * std::max(Math::Distance(min, _center), Math::Distance(max, _center));
    return *this;
}

AABB& AABB::Set(Vector3 center, float diameter)
{
    _min = center - diameter;
    _max = center + diameter;
    _center = center;
    _boundingSphereDiameter = diameter;
    return *this;
}

std::string AABB::ToString() const
{
    return fmt::format("AABB : min {}  max {}", Math::ToText(_min), Math::ToText(_max));
}

std::string Capsule::ToString() const
{
    return fmt::format("{} -> {} with radius : {}", Math::ToText(p0), Math::ToText(p1), radius);
}

void Transform3D::Describe(TypeBuilder<Transform3D>& type)
{
    type.Field("position", &Transform3D::position);
    type.Field("size", &Transform3D::size);
    type.Field("angles", &Transform3D::angles);
    type.Field("walkable", &Transform3D::walkable);
    type.Field("sphere", &Transform3D::sphere);
}

} // namespace Quillon
