#include "base/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Base::Math {
namespace {

/// Unit quaternions whose dot product is above this are the same to a float.
constexpr float SAME_ROTATION_DOT = 1.0f - 1e-6f;

float ToPositiveDegrees(double radians)
{
    // Rounding noise just below zero must not read as almost a full turn.
    constexpr double NOISE = 1e-4;
    const double degrees = radians * 180.0 / std::numbers::pi;
    if (degrees < -NOISE) {
        return static_cast<float>(degrees + 360.0);
    }
    return degrees > 0.0 ? static_cast<float>(degrees) : 0.0f;
}

/// The axis of the shortest turn between two unit directions. Opposite level directions turn about the vertical.
Vector3 TurnAxis(Vector3 from, Vector3 to)
{
    const Vector3 axis = Normalize(Cross(from, to));
    return axis == ZERO ? Cross(from, AnyPerpendicular(from)) : axis;
}

/// Stays precise for nearly parallel directions, where an arc cosine does not.
float TurnAngle(Vector3 from, Vector3 to)
{
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * RADIANS_TO_DEGREES;
}

/// The sine and cosine of half of a turn, in radians.
struct HalfTurn
{
    float sine;
    float cosine;
};

HalfTurn HalfTurnOf(float degrees)
{
    const float half = degrees * DEGREES_TO_RADIANS * 0.5f;
    // A turn of zero needs no sine or cosine: the sine of a signed zero is that zero, with its sign.
    HalfTurn turn{half, 1.0f};
    if (half != 0.0f) {
        // One call for both, which gives the very bits of sin and cos for every float, at little more than the cost
        // of one of them.
        ::sincosf(half, &turn.sine, &turn.cosine);
    }
    return turn;
}

/// AngleAxis, to the last bit, for an axis that is already of unit length: animation turns every bone this way each
/// frame, so the constant axes of FromEuler are not normalised again.
Quaternion TurnAbout(HalfTurn turn, Vector3 unitAxis)
{
    return {turn.cosine, unitAxis * turn.sine};
}

} // namespace

Quaternion FromEuler(Vector3 degrees)
{
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

Quaternion FromEuler(float pitch, float yaw, float roll)
{
    // The three sines and cosines first, so that no product waits in memory across their calls.
    const HalfTurn yawTurn = HalfTurnOf(yaw);
    const HalfTurn pitchTurn = HalfTurnOf(pitch);
    const HalfTurn rollTurn = HalfTurnOf(roll);
    return TurnAbout(yawTurn, UP) * TurnAbout(pitchTurn, RIGHT) * TurnAbout(rollTurn, FORWARD);
}

Vector3 ToEuler(Quaternion rotation)
{
    constexpr double VERTICAL = 1e-5;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];

    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll share one axis; yaw takes all of the turn.
    if (level < VERTICAL) {
        return {pitch, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)), ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalize(axis);
    if (axis == ZERO) {
        return IDENTITY;
    }
    return TurnAbout(HalfTurnOf(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalize(forward);
    const Vector3 right = Normalize(Cross(Normalize(up), forward));
    if (right == ZERO) {
        return FromToRotation(FORWARD, forward);
    }
    return Normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalize(from);
    to = Normalize(to);
    if (from == ZERO || to == ZERO) {
        return IDENTITY;
    }
    return AngleAxis(TurnAngle(from, to), TurnAxis(from, to));
}

float Dot(Quaternion a, Quaternion b)
{
    return glm::dot(a, b);
}

Quaternion Inverse(Quaternion rotation)
{
    return glm::conjugate(rotation);
}

Quaternion Normalize(Quaternion rotation)
{
    return glm::normalize(rotation);
}

float Angle(Quaternion a, Quaternion b)
{
    const float dot = std::abs(Dot(a, b));
    return dot > SAME_ROTATION_DOT ? 0.0f : std::acos(dot) * 2.0f * RADIANS_TO_DEGREES;
}

bool Approximately(Quaternion a, Quaternion b)
{
    return Dot(a, b) > SAME_ROTATION_DOT;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalize(from * (1.0f - t) + to * (t * Sign(Dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    const Vector3 start = Normalize(from);
    const Vector3 end = Normalize(to);
    if (start == ZERO || end == ZERO) {
        return Lerp(from, to, t);
    }
    const Quaternion turn = AngleAxis(TurnAngle(start, end) * Clamp01(t), TurnAxis(start, end));
    return turn * start * Lerp(Length(from), Length(to), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees)
{
    const Vector3 start = Normalize(current);
    const Vector3 end = Normalize(target);
    if (start == ZERO || end == ZERO) {
        return current;
    }
    return AngleAxis(std::min(TurnAngle(start, end), maxDegrees), TurnAxis(start, end)) * current;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1.0f);
    return matrix;
}

} // namespace Base::Math
