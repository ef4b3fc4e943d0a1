#pragma once

#include "base/math/Vector.h"

#include <glm/ext/quaternion_float.hpp>

namespace Base {

/// Starts as the identity. Beware that its constructor takes (w, x, y, z). `a * b` applies b first, and
/// `rotation * vector` turns the vector.
using Quaternion = glm::quat;

} // namespace Base

// Angles are degrees. Positive yaw turns +z towards +x, and positive pitch looks down.
namespace Base::Math {

inline constexpr Quaternion IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

/// Rolls about z, then pitches about x, then yaws about y.
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float pitch, float yaw, float roll);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// A zero axis gives the identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z onto `forward`, with +y as near to `up` as it can be. A zero direction gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
/// The shortest turn from one direction to another. A zero direction gives the identity.
Quaternion FromToRotation(Vector3 from, Vector3 to);

float Dot(Quaternion a, Quaternion b);
/// The inverse of a unit rotation.
Quaternion Inverse(Quaternion rotation);
/// The all-zero quaternion gives the identity.
Quaternion Normalize(Quaternion rotation);
/// The angle of the shortest turn between two rotations, 0..180.
float Angle(Quaternion a, Quaternion b);
/// Compares the signed dot product, so a quaternion differs from its negation.
bool Approximately(Quaternion a, Quaternion b);

/// Normalised linear blend along the shorter way.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
/// Blend at a constant angular speed along the shorter way.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Blends the direction by angle and the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
/// Turns `current` towards `target` and keeps its length.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

/// The matrix that scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Base::Math
