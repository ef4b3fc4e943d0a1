/*
 * Extracts six inward-facing planes from a clip matrix and tests points and boxes against them. A
 * point is tested as a box of no size.
 */
#include "base/math/Frustum.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

namespace Base {
namespace {

Plane ToPlane(Vector4 coefficients)
{
    const Vector3 normal(coefficients);
    const float length = Math::Length(normal);
    if (length == 0.0f) {
        return {};
    }
    return {normal / length, coefficients.w / length};
}

} // namespace

Frustum Frustum::FromMatrix(const Matrix4& worldToClip)
{
    Frustum frustum;
    const Vector4 w = glm::row(worldToClip, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 row = glm::row(worldToClip, axis);
        // A visible point has -w <= x <= w, so w + x and w - x are both at least zero; each is a
        // plane's equation.
        frustum.planes[axis * 2] = ToPlane(w + row);
        frustum.planes[axis * 2 + 1] = ToPlane(w - row);
    }
    return frustum;
}

bool Frustum::Contains(Vector3 point) const
{
    return Intersects(Bounds(point, Math::ZERO));
}

bool Frustum::Intersects(const Bounds& box) const
{
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        // The farthest the box extends from its centre along the normal.
        const float reach = Math::Dot(box.extents, Math::Abs(plane.normal));
        return plane.SignedDistance(box.center) + reach < 0.0f;
    });
}

} // namespace Base
