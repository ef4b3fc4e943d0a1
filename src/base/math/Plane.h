#pragma once

#include "base/math/Ray.h"

#include <optional>

namespace Base {

/// The points p with `Dot(normal, p) + distance == 0`. The unit normal points to the positive side.
struct Plane
{
    Vector3 normal;
    float distance = 0.0f;

    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
    /// The positive side is the one from which the corners run clockwise.
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

    float SignedDistance(Vector3 point) const { return Math::Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray the plane lies; nothing when the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Base
