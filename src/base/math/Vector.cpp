/*
 * Does the geometry of points and directions: lengths, angles, blends, projections and matrix
 * transforms. Where two and three components need the same steps, a template in the unnamed
 * namespace holds them and the overloads pass through to it. Normalising, angles and projection
 * test for short or zero input before they divide.
 */
#include "base/math/Vector.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace Base::Math {
namespace {

template <class Vector>
Vector NormalizeAny(Vector vector)
{
    const float length = Length(vector);
    return length > VECTOR_EPSILON ? vector / length : Vector(0.0f);
}

template <class Vector>
Vector ClampLengthAny(Vector vector, float maxLength)
{
    // Comparing squares saves the root for short vectors, and a zero vector returns here before
    // the division.
    if (LengthSquared(vector) <= maxLength * maxLength) {
        return vector;
    }
    return vector / Length(vector) * maxLength;
}

template <class Vector>
Vector MoveTowardsAny(Vector current, Vector target, float maxDistance)
{
    const Vector offset = target - current;
    const float distance = Length(offset);
    // A negative `maxDistance` moves away from the target; the second test keeps that from
    // dividing by zero when already there.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + offset / distance * maxDistance;
}

template <class Vector>
float AngleAny(Vector from, Vector to)
{
    constexpr float SMALLEST_PRODUCT = 1e-15f;
    const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
    if (lengths < SMALLEST_PRODUCT) {
        return 0.0f;
    }
    // Rounding can push the ratio for parallel vectors just past 1, where acos gives not-a-number.
    return std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * RADIANS_TO_DEGREES;
}

} // namespace

Vector2 Normalize(Vector2 vector)
{
    return NormalizeAny(vector);
}

Vector3 Normalize(Vector3 vector)
{
    return NormalizeAny(vector);
}

Vector2 ClampLength(Vector2 vector, float maxLength)
{
    return ClampLengthAny(vector, maxLength);
}

Vector3 ClampLength(Vector3 vector, float maxLength)
{
    return ClampLengthAny(vector, maxLength);
}

bool Approximately(Vector2 a, Vector2 b)
{
    return LengthSquared(a - b) < VECTOR_EPSILON * VECTOR_EPSILON;
}

bool Approximately(Vector3 a, Vector3 b)
{
    return LengthSquared(a - b) < VECTOR_EPSILON * VECTOR_EPSILON;
}

bool IsFinite(Vector3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vector2 Min(Vector2 a, Vector2 b)
{
    return glm::min(a, b);
}

Vector3 Min(Vector3 a, Vector3 b)
{
    return glm::min(a, b);
}

Vector2 Max(Vector2 a, Vector2 b)
{
    return glm::max(a, b);
}

Vector3 Max(Vector3 a, Vector3 b)
{
    return glm::max(a, b);
}

Vector3 Abs(Vector3 vector)
{
    return glm::abs(vector);
}

Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector4 Lerp(Vector4 from, Vector4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return MoveTowardsAny(current, target, maxDistance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    return MoveTowardsAny(current, target, maxDistance);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    // Each axis is a spring of its own without a speed limit, so one may arrive and stop before
    // the others.
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float Angle(Vector2 from, Vector2 to)
{
    return AngleAny(from, to);
}

float Angle(Vector3 from, Vector3 to)
{
    return AngleAny(from, to);
}

float SignedAngle(Vector2 from, Vector2 to)
{
    // (1, 0) to (0, 1) has a cross product of 1, so +90. For (1, 0) to (-1, 0) it is 0, which Sign
    // counts as positive, so +180.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // The axis decides the sign alone; the size is the full angle between the vectors, not the
    // turn about the axis.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 vector, Vector3 direction)
{
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared == 0.0f) {
        return ZERO;
    }
    // The squared length cancels the length of `direction`: (3, 4, 0) along (2, 0, 0) is (12, 0,
    // 0) / 4 = (3, 0, 0).
    return direction * Dot(vector, direction) / lengthSquared;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal)
{
    // A zero normal projects to zero, which leaves the vector unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Reflect(Vector3 direction, Vector3 unitNormal)
{
    // Taking the part along the normal away twice flips it: (1, -1, 0) off UP gives (1, 1, 0).
    return direction - unitNormal * (2.0f * Dot(direction, unitNormal));
}

Vector3 AnyPerpendicular(Vector3 direction)
{
    // The inner Normalize keeps a short direction from being taken for a vertical one. A vertical
    // or zero direction gives no usable cross product and falls back to RIGHT.
    const Vector3 level = Normalize(Cross(UP, Normalize(direction)));
    return level == ZERO ? RIGHT : level;
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point)
{
    // The 1 brings in the translation. The fourth component of the result is dropped undivided,
    // hence the need for an affine matrix.
    return Vector3(matrix * Vector4(point, 1.0f));
}

Vector3 TransformVector(const Matrix4& matrix, Vector3 vector)
{
    return Vector3(matrix * Vector4(vector, 0.0f));
}

Matrix4 Inverse(const Matrix4& matrix)
{
    return glm::inverse(matrix);
}

std::string ToText(Vector2 vector)
{
    return fmt::format("({:.1f}, {:.1f})", vector.x, vector.y);
}

std::string ToText(Vector3 vector)
{
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

} // namespace Base::Math
