#pragma once

#include "base/math/Bounds.h"
#include "base/math/Plane.h"

#include <array>

namespace Base {

/// The volume that a camera sees.
struct Frustum
{
    /// Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> planes;

    /// From a projection times a view matrix whose clip space runs from -w to w on every axis.
    static Frustum FromMatrix(const Matrix4& worldToClip);

    bool Contains(Vector3 point) const;
    /// False only when the box lies wholly behind one plane, so a box just off a corner may pass.
    bool Intersects(const Bounds& box) const;
};

} // namespace Base
