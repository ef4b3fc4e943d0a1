/*
 * Builds, grows and queries boxes that are stored as a centre and half sizes. Work that is simpler
 * on corners goes through Min and Max, and FromMinMax turns corners back into the stored form.
 */
#include "base/math/Bounds.h"

#include <algorithm>

namespace Base {
namespace {

bool IsNowhereAbove(Vector3 low, Vector3 high)
{
    return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

} // namespace

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max)
{
    const Vector3 size = max - min;
    return {min + size * 0.5f, size};
}

void Bounds::Encapsulate(Vector3 point)
{
    *this = FromMinMax(Math::Min(Min(), point), Math::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(Math::Min(Min(), other.Min()), Math::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const
{
    return IsNowhereAbove(Min(), point) && IsNowhereAbove(point, Max());
}

bool Bounds::Intersects(const Bounds& other) const
{
    return IsNowhereAbove(Min(), other.Max()) && IsNowhereAbove(other.Min(), Max());
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return Math::Min(Math::Max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vector3 toMin = Min() - ray.origin;
    const Vector3 toMax = Max() - ray.origin;
    // Starting at 0 rejects a box wholly behind the origin, because its leave is negative. A ray
    // from x 0 along +x meets a box from x 2 to 4 with enter 2 and leave 4, giving 2.
    float enter = 0.0f;
    float leave = Math::INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        // A ray parallel to these two faces never crosses them, so it misses unless it starts
        // between them; this also avoids dividing by zero.
        if (speed == 0.0f) {
            if (toMin[axis] > 0.0f || toMax[axis] < 0.0f) {
                return std::nullopt;
            }
            continue;
        }
        const float atMin = toMin[axis] / speed;
        const float atMax = toMax[axis] / speed;
        // A negative speed meets the max face first, so the two distances are put in order here.
        enter = std::max(enter, std::min(atMin, atMax));
        leave = std::min(leave, std::max(atMin, atMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    Bounds result;
    result.center = Math::TransformPoint(matrix, center);
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep opposite signs from cancelling: a quarter turn about z takes
        // extents (1, 2, 3) to (2, 1, 3).
        result.extents += Math::Abs(Vector3(matrix[axis]) * extents[axis]);
    }
    return result;
}

} // namespace Base
