/*
 * Builds planes from points and normals, and intersects them with rays.
 */
#include "base/math/Plane.h"

namespace Base {

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point)
{
    normal = Math::Normalize(normal);
    return {normal, -Math::Dot(normal, point)};
}

Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c)
{
    return FromNormalAndPoint(Math::Cross(b - a, c - a), a);
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = Math::Dot(ray.direction, normal);
    if (Math::Approximately(approach, 0.0f)) {
        return std::nullopt;
    }
    // From height 5 above a level plane, straight down, approach is -1 and the result 5. A ray
    // starting on the plane gets nothing, since 0 is rejected.
    const float along = -SignedDistance(ray.origin) / approach;
    return along > 0.0f ? std::optional(along) : std::nullopt;
}

} // namespace Base
