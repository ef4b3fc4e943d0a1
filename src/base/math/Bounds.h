#pragma once

#include "base/math/Ray.h"

#include <optional>

namespace Base {

/// An axis-aligned box. Its faces belong to it, so boxes that touch intersect.
struct Bounds
{
    Vector3 center;
    /// Half of the size.
    Vector3 extents;

    Bounds() = default;
    /// Takes the full size.
    Bounds(Vector3 middle, Vector3 size) : center(middle), extents(size * 0.5f) {}

    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the full size along each axis.
    void Expand(float amount) { extents += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the ray the box begins; 0 when the ray starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box round this one after an affine transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace Base
