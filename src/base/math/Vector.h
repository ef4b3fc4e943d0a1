#pragma once

#include "base/math/Scalar.h"

#include <cmath>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <string>

namespace Base {

// Axes are left-handed: x right, y up, z forward. Vectors start at zero and matrices as the identity. `==` is exact;
// Math::Approximately is the tolerant comparison.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
/// Column-major: `matrix[column][row]`.
using Matrix4 = glm::mat4;

} // namespace Base

namespace Base::Math {

inline constexpr Vector3 ZERO{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 ONE{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 LEFT{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 UP{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 DOWN{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 BACK{0.0f, 0.0f, -1.0f};

/// A vector no longer than this has no direction, and points closer than this are approximately equal.
inline constexpr float VECTOR_EPSILON = 1e-5f;

inline float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float LengthSquared(Vector2 vector)
{
    return Dot(vector, vector);
}

inline float LengthSquared(Vector3 vector)
{
    return Dot(vector, vector);
}

inline float Length(Vector2 vector)
{
    return std::sqrt(LengthSquared(vector));
}

inline float Length(Vector3 vector)
{
    return std::sqrt(LengthSquared(vector));
}

inline float Distance(Vector2 a, Vector2 b)
{
    return Length(a - b);
}

inline float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}

inline float DistanceSquared(Vector3 a, Vector3 b)
{
    return LengthSquared(a - b);
}

/// The vector dropped onto the ground plane.
inline Vector3 Flatten(Vector3 vector)
{
    return {vector.x, 0.0f, vector.z};
}

/// Gives zero for a vector too short to have a direction.
Vector2 Normalize(Vector2 vector);
Vector3 Normalize(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);

bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 vector);

Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector3 Abs(Vector3 vector);

Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// The angle between two directions, 0..180 degrees; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// About the up axis, a positive angle is a turn to the right.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// The part of `vector` along `direction`, which need not be of unit length.
Vector3 Project(Vector3 vector, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 unitNormal);
/// Some unit vector at a right angle to `direction`; a level one where there is a choice.
Vector3 AnyPerpendicular(Vector3 direction);

/// Applies an affine matrix to a position.
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
/// Applies a matrix without its translation.
Vector3 TransformVector(const Matrix4& matrix, Vector3 vector);
Matrix4 Inverse(const Matrix4& matrix);

/// For messages: "(1.0, 2.5, 0.0)".
std::string ToText(Vector2 vector);
std::string ToText(Vector3 vector);

} // namespace Base::Math
